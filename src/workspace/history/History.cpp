/*
 * Keeps a log of the work in the grid as a list of text lines and writes it to a file in the
 * HISTORY folder of the user's data. The first line is the heading and entries are appended below
 * it, each under its own rule of dashes. WriteTo replaces that first line with a dated one at each
 * save, so the list must never become empty.
 */
#include "workspace/history/History.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/processes/ShortNames.h"

#include <QDate>

namespace kv {
namespace {

constexpr int kRuleLength = 53;
constexpr const char* kHistoryFilter = "History Files(.hst)|*.hst|Text Files(.txt)|*.txt";

/// Their cells do not show the name of the process.
constexpr ProcessSet kNamedByNumber{"237-239, 308, 500, 2371-2374, 2381, 2391-2398, 2762, 3500, 3510, 3520"};

// One name for each day, with the year first, so that the files sort by date.
QString TodaysFileName()
{
    return QDate::currentDate().toString(Qt::ISODate) + ".hst";
}

} // namespace

void History::AddEntry(const QStringList& lines)
{
    m_lines << QString(kRuleLength, '-') << lines;
}

void History::AddCellEntry(CellPos cell, const QString& process)
{
    AddEntry({"Cell    :  " + CellName(cell), "Process :  " + process});
}

// The entry is read from the cell selected at the time of the call, so the caller must not move
// the selection first.
void History::AddHistoryEntry(int process, const QStringList& parameterSummary)
{
    const TCellRec& cell = m_grid.Cell(m_grid.Selected());
    QStringList lines{"Cell    :  " + cell.CellName};
    // Leaves out the line of an empty value. Length, channels, program and parameters are written
    // even so, with "NONE" for missing parameters.
    const auto addIfSet = [&lines](const char* label, const QString& value) {
        if (!value.isEmpty())
            lines << label + value;
    };

    // A row source gets no process line, since a file was loaded there and no process ran.
    if (kNamedByNumber.Contains(process))
        lines << "Process :  " + ProcessShortName(m_state.Folders.BatDir, process).toUpper();
    else if (process != process::RowSource)
        lines << "Process :  " + m_grid.Text(m_grid.Selected()).toUpper();
    // A file in the temporary folder is named without its path; one from elsewhere keeps it, so
    // that it can be found again.
    addIfSet("File In :  ", FolderOf(cell.InFile) == m_state.Folders.TempDir ? FileNameOnly(cell.InFile) : cell.InFile);
    addIfSet("Infile 2:  ", cell.Infile2);
    lines << "File Out:  " + FileNameOnly(cell.OutFile) << "Length  :  " + cell.Length << "Channels:  " + cell.Channels
          << "CDP Prog:  " + cell.Program << "Params  :  " + (cell.Params.isEmpty() ? "NONE" : cell.Params);
    addIfSet("Flags   :  ", cell.Flags);

    const EditorKind editor = EditorKindOfProcess(process);
    // The summary of a long form loses its first line: four lines given, the last three logged.
    // Other parameter forms log all of theirs, and an empty summary adds nothing.
    if (IsParameterForm(editor))
        lines << parameterSummary.mid(editor == EditorKind::LongForm ? 1 : 0);
    AddEntry(lines);
}

void History::Clear()
{
    // Keeps the heading, which WriteTo relies on.
    m_lines.resize(1);
}

History::Saving History::SaveHistory()
{
    m_state.Speech.SpeakText("Save History?");
    // The folder is made before the dialog opens in it.
    if (!PrepareFolder())
        return Saving::Failed;
    const QString file = m_user.SaveFile({.Title = "Save History File",
                                          .Folder = Folder(),
                                          .Filter = kHistoryFilter,
                                          .FileName = TodaysFileName(),
                                          .DefaultExt = ".hst",
                                          .FilterGivesExt = true});
    if (file.isEmpty())
        return Saving::Cancelled;
    if (!WriteTo(file))
        return Saving::Failed;
    m_state.Status.State = "History file saved to: " + file;
    return Saving::Saved;
}

History::Saving History::AutoSaveHistory()
{
    if (!PrepareFolder())
        return Saving::Failed;
    const QString file = Folder() + TodaysFileName();
    // A file of today may hold an earlier session, so it is not overwritten unasked. The answer
    // can then also be Cancelled.
    if (FileExists(file))
        return SaveHistory();
    return WriteTo(file) ? Saving::Saved : Saving::Failed;
}

QString History::ChooseHistoryFile()
{
    return m_user.OpenFile({.Title = "Load History File", .Folder = Folder(), .Filter = kHistoryFilter});
}

QString History::Folder() const
{
    return m_state.Folders.UserDir + "HISTORY/";
}

bool History::PrepareFolder() const
{
    // Only the HISTORY folder is created. A missing user folder is reported instead, so that a
    // wrong setting does not quietly start a new one.
    if (!FolderExists(m_state.Folders.UserDir)) {
        m_user.Error("History not saved: the user data folder " + m_state.Folders.UserDir + " does not exist.");
        return false;
    }
    EnsureFolder(Folder()); // a failure is reported when the file cannot be written
    return true;
}

bool History::WriteTo(const QString& file)
{
    // Changes the kept list too, so Lines() shows the time of the latest attempt to save, even a
    // failed one.
    m_lines.first() = "****** KELVARINOTE HISTORY " + DateAndTimeText() + " ******";
    return m_user.Check(WriteLines(file, m_lines));
}

} // namespace kv
