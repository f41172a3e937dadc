#pragma once

#include "platform/observe/Watched.h"
#include "platform/ui/MenuBuilder.h"
#include "processform/page/Page.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QMenuBar>
#include <QWidget>

#include <functional>
#include <map>

namespace kv {

/// Where a feature's widget goes. An empty place takes no room.
///
///     Title                                       Input
///     Variants | Params                | Data
///     Modes    | Output                | Snapshots
///     Options  | Player                | Presets
///     Switches                   Preview   Actions
enum class PagePlace {
    Title,
    Input,
    Variants,
    Modes,
    Options,
    Params,
    Output,
    Player,
    Data,
    Snapshots,
    Presets,
    Switches,
    Preview,
    Actions
};

/// The stretches of the menus between separators, in menu order.
enum class PageSection {
    FileRun,
    FileData,
    FileParamFiles,
    FileOutput,
    FilePage,
    FileExit,
    EditData,
    EditPreviews,
    Modes,
    Params,
    ParamCommands,
    Checkboxes,
    Markers,
    Presets,
    Snapshots,
    Options,
    HelpDocuments,
    HelpSpeech,
    HelpTools,
};

class PageFrame : public QWidget {
    Q_OBJECT

public:
    explicit PageFrame(Page& page);

    /// The data panel and the randomise panel take turns in PagePlace::Data.
    Watched<bool> DataPanelShown;

    /// A widget with `stretch` takes up the room that its row or column has to spare.
    void Add(PagePlace place, QWidget* widget, int stretch = 0);
    MenuBuilder Section(PageSection section) const { return m_sections.at(section); }
    QMenuBar* MenuBar() const { return m_menuBar; }

    /// Esc cancels the page unless one of these returns true, having had a better use for it.
    void AddEscapeHandler(std::function<bool()> handler) { m_escapeHandlers << std::move(handler); }
    bool HandleEscape() const;

    /// The width of the column of modes and options.
    int ChoiceWidth() const;

signals:
    void HelpPanelClicked();
    void CommandPanelClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MakeMenus();
    QBoxLayout* MakePlaces(QBoxLayout::Direction direction, std::initializer_list<PagePlace> places);
    QWidget* MakeChoiceColumn();
    QWidget* MakeStatusBar(Page& page);

    QMenuBar* m_menuBar = new QMenuBar;
    QWidget* m_sideColumn = new QWidget;
    std::map<PagePlace, QBoxLayout*> m_places;
    std::map<PageSection, MenuBuilder> m_sections;
    QList<std::function<bool()>> m_escapeHandlers;
};

/// A titled group of controls, as the columns beside the parameters hold them.
class PageCard : public QFrame {
public:
    PageCard(const QString& name, const QString& title);

    QVBoxLayout* const Content = new QVBoxLayout(this);
};

/// Calls `handler` whenever `widget` receives an event of that type, which then takes its usual course.
void OnEvent(QWidget* widget, QEvent::Type type, std::function<void(const QEvent&)> handler);

} // namespace kv
