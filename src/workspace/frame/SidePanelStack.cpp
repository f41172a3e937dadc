/*
 * Shows titled strips, each with a body below that can be opened. A click only changes the watched
 * value; the watcher set in the constructor then shows and hides the bodies, so a change made
 * elsewhere has the same effect.
 */
#include "workspace/frame/SidePanelStack.h"

#include "platform/ui/Controls.h"

#include <QBoxLayout>

namespace kv {
namespace {

struct Strip {
    SidePanel Panel;
    const char* Name;
    const char* Caption;
};

constexpr Strip kStrips[] = {
    {SidePanel::Files, "Panel1", "FILES"},     {SidePanel::Processes, "Panel2", "PROCESSES"},
    {SidePanel::Patches, "Panel3", "PATCHES"}, {SidePanel::Spare, "Panel4", "SPARE FILE"},
    {SidePanel::Save, "Panel5", "SAVE FILE"},
};

} // namespace

SidePanelStack::SidePanelStack(Watched<SidePanel>& showing) : m_showing(showing)
{
    SetLook(this, Look::Card);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (const Strip& strip : kStrips) {
        QPushButton* title =
            TextButton(strip.Name, strip.Caption, [this, panel = strip.Panel] { TitleClicked(panel); });
        SetLook(title, Look::Heading);
        auto* body = new QWidget;
        (new QVBoxLayout(body))->setContentsMargins(4, 2, 4, 6);
        layout->addWidget(title);
        layout->addWidget(body);
        m_entries[strip.Panel] = {title, body};
    }
    // Takes up the height left by hidden bodies, which keeps the strips at the top.
    layout->addStretch();
    showing.Watch(this, [this](SidePanel open) { ArrangeSidePanels(open); });
}

void SidePanelStack::SetPanel(SidePanel panel, QWidget* content)
{
    // Adds below earlier content instead of replacing it; the body becomes the widget's parent.
    m_entries.at(panel).Body->layout()->addWidget(content);
}

void SidePanelStack::TitleClicked(SidePanel panel)
{
    // Clicking the open panel's title closes it. None matches no entry, so every body is then
    // hidden.
    m_showing = m_showing() != panel ? panel : SidePanel::None;
}

void SidePanelStack::ArrangeSidePanels(SidePanel open)
{
    for (const auto& [panel, entry] : m_entries) {
        entry.Body->setVisible(panel == open);
        entry.Title->setIcon(DrawnIcon(panel == open ? glyph::Expanded : glyph::Collapsed));
    }
}

} // namespace kv
