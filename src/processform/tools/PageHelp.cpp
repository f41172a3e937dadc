/*
 * Fills the Help menu and places the shortcuts to it and to the calculator on the page. The
 * actions are lambdas shared between menu items, panel clicks and buttons, so one command behaves
 * the same wherever it is started. They read the process number when they run, not when they are
 * made, and so follow the page from process to process.
 */
#include "processform/tools/PageHelp.h"

#include "platform/ui/Controls.h"
#include "runengine/calculator/Calculator.h"

#include <QWindow>

namespace kv {

namespace {

void ShowQuickHelp(const Page& page, QWidget& window, TUsageFm& usage)
{
    constexpr int kIndent = 100;
    usage.ShowUsage(page.ProcessNo(), UsageFileFor(page.ProcessNo(), page.Folders.BatDir));
    usage.setWindowTitle(window.windowTitle());
    ResizeWithinScreen(&usage, {usage.width(), window.height()});
    usage.hide(); // a window cannot become modal while it shows
    // Asking for the id makes Qt create the native window; before that windowHandle() may be null.
    usage.winId();
    usage.windowHandle()->setTransientParent(window.windowHandle());
    usage.move(window.pos() + QPoint(kIndent, 0));
    // Blocks until the help window is closed, so the next line runs only afterwards.
    usage.exec();
    // The usage window is borrowed and lives on after this call, so it must not stay tied to the
    // page's window.
    usage.windowHandle()->setTransientParent(nullptr);
}

} // namespace

void AddPageHelp(Page& page, PageFrame& frame, const PageHelpSources& sources)
{
    // `sources` is captured by copy, but it consists of references: the struct may go after this
    // call, while the objects behind it, and the page, must live as long as the actions.
    const auto quickHelp = [&page, &frame, sources] { ShowQuickHelp(page, *frame.window(), sources.Usage); };
    const auto cdpHelp = [&page, sources] {
        sources.Documents.ShowCdpHelpForProcess(page.ProcessNo(), page.Switches.UseWebDocs());
    };
    const auto ownHelp = [&page, sources] { sources.Documents.ShowOwnReferencePage(page.ProcessNo()); };
    const MenuBuilder documents = frame.Section(PageSection::HelpDocuments);
    documents.Item("QuickHelp1", "&Quick Help", "F1", quickHelp);
    documents.Item("CDPHelp1", "&CDP Help", "Alt+F1", cdpHelp);
    documents.Item("KNHelp1", "Kelvarinote &Help", "Ctrl+Shift+F1", ownHelp);
    QObject::connect(&frame, &PageFrame::CommandPanelClicked, &frame, cdpHelp);
    QObject::connect(&frame, &PageFrame::HelpPanelClicked, &frame, ownHelp);

    // The controls keep nothing of their own, so laying them out again loses no setting.
    const auto redraw = [&page, &frame] {
        emit page.LaidOut();
        frame.update();
    };
    const auto calculator = [&page, sources] { StartCalculator(sources.Runner, sources.Speech, page.Voice.Boxes); };
    frame.Section(PageSection::FilePage).Item("Redraw1", "Re&draw page", "F2", redraw);
    const MenuBuilder tools = frame.Section(PageSection::HelpTools);
    tools.Item("RedrawPage1", "&Redraw Page", "F2", redraw);
    tools.Item("Calculator1", "Calculator", "F12", calculator);
    frame.Add(PagePlace::Input, TextButton("CalcBtn", "Calc", calculator, "Calculator (F12)"));
}

} // namespace kv
