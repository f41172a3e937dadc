/*
 * Fills and controls the report window through the watched values Lines, Showing and Size. Text
 * arrives from the console output of the last run, from a text file or as ready lines. LoadReport
 * only fills Lines, while ShowLines and ShowTextFile also go on to ShowReportWindow, which speaks
 * whatever Lines holds at that moment. Lines must therefore be set before the window is shown.
 */
#include "workspace/report/Report.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/runner/RunReport.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"

#include <QRegularExpression>

namespace kv {

QString FilterReportLine(const QString& line, bool showWarnings, int processNo)
{
    // Matched by its form: "minimum" and "secs" also occur in messages that must stay whole.
    static const QRegularExpression progress(R"(^(\s*\d+\s*min\s+[\d.]+\s*sec)+)");
    // A line that contains one of these anywhere is dropped whole, unlike progress figures, which
    // are only cut off its start.
    static const QRegularExpression scriptNoise("SFLEN FINISHED|CDP FINISHED|echo off");

    // Colour and cursor codes of a terminal (Csound prints them) are no text.
    static const QRegularExpression terminalCodes(R"(\x1B\[[0-9;?]*[ -/]*[@-~]|\x1B[@-_]|[\x00-\x08\x0B-\x1F\x7F])");
    // Terminal codes go first, because the progress pattern is tied to the start of the line and a
    // code in front would hide the figures. "0 min 1.5 sec done" leaves "done"; a line of figures
    // alone becomes empty, just like a dropped one.
    const QString text = QString(line).remove(terminalCodes).remove(progress).trimmed();
    const bool isVocoderChatter =
        IsOneOf(processNo, {process::Analyse, process::Synthesise}) && text.contains("ana") && !text.contains("ERROR");
    const bool dropped = text.contains(scriptNoise) || (!showWarnings && text.contains("WARNING")) || isVocoderChatter;
    return dropped ? QString() : text;
}

// If the console text cannot be read, Lines is emptied so that an earlier report does not stay.
// False also comes back when the filter leaves no line.
bool Report::LoadReport()
{
    const std::optional<QStringList> printed = ReadLines(m_state.Folders.RunFilesDir() + kReportFileName);
    if (!printed) {
        Lines = QStringList();
        return false;
    }
    QStringList shown;
    for (const QString& line : *printed)
        shown << FilterReportLine(line, m_state.Options.Warnings(), m_state.Process.ProcessNo);
    shown.removeAll(QString());
    Lines = shown;
    return !shown.isEmpty();
}

void Report::ShowReportWindow()
{
    // Set before the signal, so that a directly connected slot already finds the window showing.
    Showing = true;
    emit FocusWanted();
    m_state.Speech.SpeakText(Lines().join('\n'));
}

void Report::ShowLines(const QStringList& lines)
{
    Lines = lines;
    ShowReportWindow();
}

void Report::ShowTextFile(const QString& path)
{
    if (WritesViewerFile(m_state.Process.ProcessNo))
        return;
    const bool isText = IsTextDropType(path) || LowerExtensionOf(path) == ".knp";
    if (!isText && !m_user.Confirm("File is not a recognized text type.\nAre you sure it is a textfile?",
                                   Buttons::YesNoCancel, kMainPlace))
        return;
    if (const std::optional<QStringList> lines = ReadLines(path))
        ShowLines(*lines);
    else
        m_user.Error("Cannot read " + path);
}

// True means that the file was in use and existed. ShowTextFile may still have shown nothing, for
// instance after a refused confirmation.
bool Report::ShowSpareFile()
{
    if (!m_state.Panels.UseSpareFile() || !FileExists(m_state.Panels.SpareFile()))
        return false;
    ShowTextFile(m_state.Panels.SpareFile());
    return true;
}

// Does nothing unless the window is showing and the user folder exists.
void Report::SaveReportAs()
{
    if (!Showing() || !FolderExists(m_state.Folders.UserDir))
        return;
    m_state.Speech.SpeakText("Save window text as CDP REPORT? - YES for heading; NO to save text as is; or CANCEL");
    const Answer withHeading = m_user.Ask(BoxKind::Confirmation,
                                          "Save window text as CDP REPORT?\nYES: Kelvarinote prefixes heading and "
                                          "date.\nNO:  Text saved as is.\nCANCEL: Do not save text.",
                                          Buttons::YesNoCancel);
    if (withHeading == Answer::Cancel)
        return;
    const QString file =
        m_user.SaveFile({.Title = "Save As",
                         .Folder = m_state.Folders.UserDir,
                         .Filter = "Text Files(.txt)|*.txt|Breakpoint Files(.brk)|*.brk|All Files(*.*)|*.*",
                         .FileName = withHeading == Answer::Yes ? kReportFileName : QString(),
                         .DefaultExt = ".txt"});
    if (file.isEmpty())
        return;
    // The heading goes into Lines itself, so the window shows it too. This waits until a file has
    // been chosen, so that cancelling either dialog leaves the text as it was.
    if (withHeading == Answer::Yes)
        Lines = QStringList{"Kelvarinote: CDP REPORT  Date/Time: " + DateAndTimeText(), ""} + Lines();
    if (m_user.Check(WriteLines(file, Lines())))
        m_state.Status.State = "Report Window text saved to file: " + file;
}

// Leaves the status line alone; Close is the variant that also sets it.
void Report::Reset()
{
    Showing = false;
    Lines = QStringList();
    Size = ReportSize::Resting;
    m_state.Panels.UseSpareFile = false;
}

void Report::Close()
{
    Reset();
    m_state.Status.State = kSelectProcessStatus;
}

} // namespace kv
