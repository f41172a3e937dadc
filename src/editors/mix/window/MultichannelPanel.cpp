/*
 * Collects the text lines of a multichannel mixfile in a list widget. The two buttons call back
 * into the window, which answers with AddRoute to gather routes in the route field and with Insert
 * to turn that field into a list line. Both share the one field, so the routes of a sound must be
 * added before the sound itself is inserted.
 */
#include "editors/mix/window/MultichannelPanel.h"

#include "editors/mix/window/MixParamPanels.h"
#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv {

MultichannelPanel::MultichannelPanel(Dialogs& dialogs) : QGroupBox("MULTI-CHANNEL MIX LIST"), m_dialogs(dialogs)
{
    m_lines = new QListWidget;
    Describe(m_lines, "MchList", "The lines of the multichannel mixfile");
    SetLook(m_lines, Look::Console);
    m_outChans = new QLineEdit("4");
    Describe(m_outChans, "OutchansEd", "Output channels (1 to 16)");
    m_route = new QLineEdit;
    Describe(m_route, "RouteEd", "Routing of the current sound");
    auto* routes = new QGridLayout;
    routes->addWidget(new QLabel("ROUTE to:"), 0, 0);
    for (int channel = 1; channel <= MixParamPanels::kMaxChannels; ++channel) {
        auto* button = new QRadioButton("Channel " + QString::number(channel));
        button->setObjectName("RouteBtn" + QString::number(channel));
        // Four buttons to a row, below the caption in row 0: channel 6 lands in row 1 + 5 / 4 = 2,
        // column 5 % 4 = 1.
        routes->addWidget(button, 1 + (channel - 1) / 4, (channel - 1) % 4);
        m_routeButtons << button;
    }
    m_routeButtons.front()->setChecked(true);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Out chans:"));
    row->addWidget(m_outChans);
    row->addWidget(m_route, 1);
    auto* buttons = new QHBoxLayout;
    // The lambda looks up AddParams at each click, so a callback assigned after construction still
    // takes effect.
    buttons->addWidget(TextButton("AddParamsBtn", "Add Params", [this] { AddParams(); }));
    buttons->addWidget(TextButton("InsertMchBtn", "Insert in Mix", [this] { InsertSound(); }));
    buttons->addWidget(TextButton("ClearMchBtn", "Clear List", [this] { AskClear(); }));
    auto* body = new QVBoxLayout(this);
    body->addWidget(m_lines, 1);
    body->addLayout(row);
    body->addLayout(routes);
    body->addLayout(buttons);
}

QStringList MultichannelPanel::Lines() const
{
    QStringList lines;
    for (int row = 0; row < m_lines->count(); ++row)
        lines << m_lines->item(row)->text();
    return lines;
}

void MultichannelPanel::SetLines(const QStringList& lines)
{
    m_lines->clear();
    m_lines->addItems(lines);
}

int MultichannelPanel::Count() const
{
    return m_lines->count();
}

void MultichannelPanel::AddRoute(int channel, const QString& level)
{
    // Output 1 stands if no button is ticked.
    int output = 1;
    for (int button = 0; button < m_routeButtons.size(); ++button)
        output = m_routeButtons[button]->isChecked() ? button + 1 : output;
    // Channel 2 to output 3 at level 0.5 appends " 2:3 0.5" to what is there.
    m_route->setText(m_route->text() + ' ' + QString::number(channel) + ':' + QString::number(output) + ' ' + level);
}

void MultichannelPanel::Insert(const QString& sound, const QString& startTime, const QString& channels)
{
    // Written once, with the first sound; a later change of the field leaves that line as it is.
    if (m_lines->count() == 0)
        m_lines->addItem(m_outChans->text().trimmed());
    m_lines->addItem(sound + ' ' + startTime + ' ' + channels + ' ' + m_route->text());
    m_route->clear();
}

void MultichannelPanel::AskClear()
{
    if (m_dialogs.Confirm("Clear Multi-channel Mix list?"))
        m_lines->clear();
}

} // namespace kv
