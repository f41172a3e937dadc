/*
 * Finds a help page on the web or on disk and has the runner open it. The Show methods try their
 * places in order of preference and tell the user when none has the page. OpenPage answers false
 * only for a missing file, so a fallback is tried when the page is not there, not when the browser
 * fails to start.
 */
#include "workspace/help/HelpDocuments.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/TaggedText.h"
#include "workspace/help/CdpPages.h"

#include <QUrl>

namespace kv {
namespace {

const QString kReferenceIndex = "Index.html";

// The map is a text file whose lines are tagged with process numbers. Process 0 stands for no
// process and is not looked up.
QString LookUpPage(const QString& pageMap, int process)
{
    return process == 0 ? QString() : TaggedLine(LinesOf(pageMap), process);
}

QString FileOf(const QString& page)
{
    // A page such as "morph.htm#glide" splits into the file "morph.htm" and the anchor "glide";
    // without a '#' the anchor is empty.
    return page.section('#', 0, 0);
}

QString AnchorOf(const QString& page)
{
    return page.section('#', 1);
}

} // namespace

HelpDocuments::HelpDocuments(WorkspaceState& state, ScriptRunner& runner, Dialogs& dialogs)
    : m_state(state), m_runner(runner), m_dialogs(dialogs)
{
}

void HelpDocuments::ShowCdpIndex()
{
    if (!OpenPage(CdpPagePath("ccdpndex.htm")) && !OpenPage(ManualFile(kReferenceIndex)))
        m_dialogs.Inform("Help file not found");
}

void HelpDocuments::ShowManual()
{
    if (OpenPage(ManualFile("MANUAL.html")))
        return;
    m_state.Speech.SpeakText("Message: Help file not found");
    m_dialogs.Inform("Help file not found");
}

void HelpDocuments::ShowCdpHelpForProcess(int process, std::optional<bool> online)
{
    // A web page that is not listed or does not open leads on to the local pages, not to a
    // message.
    if (online.value_or(m_state.Options.UseWebDocs()) && OpenOnlinePage(process))
        return;
    const QString page = LocalCdpPage(process);
    if (OpenPage(CdpPagePath(FileOf(page)), AnchorOf(page)) || OpenReferencePage(process))
        return;
    if (page.isEmpty()) {
        // No local page is listed for this process, which is different from a listed page whose
        // file is missing, reported below by name.
        m_dialogs.Inform("CDP Help is not available for this operation.", kMainPlace);
        return;
    }
    m_state.Speech.SpeakText("Message: Help file not found");
    m_dialogs.Inform("Help file " + FileOf(page) + " not found.", kMainPlace);
}

void HelpDocuments::ShowOwnReferencePage(int process)
{
    if (ManualFile(kReferenceIndex).isEmpty()) {
        m_state.Speech.SpeakText("Message: Help files not found");
        m_dialogs.Error("Help files not found");
    } else if (!OpenReferencePage(process)) {
        // The manual is installed but has no page for this process. The call does not lead back
        // here, so the two methods cannot call each other endlessly.
        ShowCdpHelpForProcess(process);
    }
}

QString HelpDocuments::CdpPagePath(const QString& page) const
{
    const QString& helpDir = m_state.Folders.HelpDir;
    if (helpDir.isEmpty())
        return {};
    const QString html = ResolveStoredPath("html", helpDir);
    // Pages may lie in an "html" folder below the help folder or directly in it.
    return ResolveStoredPath(page, FolderExists(html) ? html : helpDir);
}

QString HelpDocuments::ManualFile(const QString& file) const
{
    const Folders& folders = m_state.Folders;
    // Names are joined without a separator, so HomeDir and HelpDir must end in a slash.
    QStringList places{folders.HomeDir + "docs/Help/", folders.HomeDir + "docs/Kelvarinote/",
                       folders.HomeDir + "docs/Kvrnote/"};
    if (!folders.HelpDir.isEmpty())
        places = QStringList{folders.HelpDir + "Kelvarinote/", folders.HelpDir + "html/Kelvarinote/"} + places;
    for (const QString& place : places) {
        if (QString path = ResolveStoredPath(file, place); FileExists(path))
            return path;
    }
    return {};
}

bool HelpDocuments::OpenOnlinePage(int process)
{
    const QString page = LookUpPage(m_state.Folders.BatDir + "CDPURL.txt", process);
    const QString& base = m_state.Settings.WebDocsBase;
    // ShellOpen comes last, so nothing is launched without both a page and a base address.
    return !page.isEmpty() && !base.isEmpty() && m_runner.ShellOpen(QUrl(AsFolder(base) + page));
}

bool HelpDocuments::OpenReferencePage(int process)
{
    const QString index = ManualFile(kReferenceIndex);
    if (index.isEmpty())
        return false;
    // The map CDPRef.txt and the pages it names lie in CDPREF, beside the index that was found.
    const QString folder = FolderOf(index) + "CDPREF/";
    const QString page = LookUpPage(folder + "CDPRef.txt", process);
    return OpenPage(ResolveStoredPath(FileOf(page), folder), AnchorOf(page));
}

bool HelpDocuments::OpenPage(const QString& path, const QString& anchor)
{
    if (!FileExists(path))
        return false;
    QUrl page = QUrl::fromLocalFile(path);
    // The anchor is set as the URL's fragment; as part of the path, its '#' would be taken for a
    // character of the file name.
    if (!anchor.isEmpty())
        page.setFragment(anchor);
    if (!m_runner.ShellOpen(page)) {
        m_state.Speech.SpeakText("Message: Failed to execute " + FileNameOnly(path));
        m_dialogs.Error("Failed to execute " + FileNameOnly(path));
    }
    // True even when the launch failed: the user has just been told, and a fallback would add a
    // second message.
    return true;
}

} // namespace kv
