/*
 * Carries out the user's commands on a marker list: it asks, checks and reports, while MarkerList
 * holds the times. Most commands work on the pair on show, in which pair n consists of markers n
 * and n + 1, left and right. Marker 1 is the start, so the commands that place a time on the left
 * guard it or move on to pair 2. Files go through MarkersFolder, or a process's own folder, and
 * end in Write. Speech and status texts leave as signals.
 */
#include "workspace/markers/MarkerCommands.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

#include <algorithm>

namespace kv {
namespace {

const QString kListFull = QStringLiteral("Markers list full. Cannot add new marker.");

} // namespace

MarkerCommands::MarkerCommands(MarkerList& markers, Dialogs& dialogs, const Folders& folders, BoxPlace errorPlace)
    : m_markers(markers), m_dialogs(dialogs), m_folders(folders), m_errorPlace(errorPlace)
{
}

// The return value tells whether the question was asked, not only how it was answered: nullopt
// means that the left marker was already filled. No and Cancel change nothing but are still
// returned.
std::optional<Answer> MarkerCommands::OfferEmptyLeftMarker(double seconds)
{
    if (!m_markers.From().isEmpty())
        return std::nullopt;
    const Answer answer =
        m_dialogs.Ask(BoxKind::Confirmation, "Insert time point at empty left marker?", Buttons::YesNoCancel);
    if (answer == Answer::Yes)
        m_markers.SetFrom(SecondsText(seconds));
    return answer;
}

bool MarkerCommands::Append(double seconds, const QString& markerOne)
{
    if (m_markers.IsFull()) {
        emit Spoke(kListFull);
        emit Reported("** " + kListFull + " **");
        return false;
    }
    // Marker 1 is written before Count is read, so in an empty list the time goes to marker 2.
    // With three markers, pair 3 is shown and its right side, marker 4, takes the time.
    m_markers.SetMarker(1, markerOne);
    m_markers.ShowMarkerPair(m_markers.Count());
    m_markers.SetTo(SecondsText(seconds));
    return true;
}

void MarkerCommands::AddMarker(double seconds)
{
    // Tests whether there was an answer, not which one. After No or Cancel nothing is appended
    // either.
    if (!OfferEmptyLeftMarker(seconds))
        Append(seconds);
}

bool MarkerCommands::ReplaceLeftMarker(double seconds)
{
    if (m_markers.Pair() == 1) {
        m_dialogs.Note("Cannot overwrite 1st Marker at time 0:000");
        return false;
    }
    m_markers.SetFrom(SecondsText(seconds));
    return true;
}

void MarkerCommands::LoopsToMarkers(double start, double end)
{
    if (start > 0) {
        // Pair 2 is the lowest one allowed, which keeps SetFrom off marker 1. From pair 1, a loop
        // from 1.5 to 4 fills markers 2 and 3.
        m_markers.ShowMarkerPair(std::max(m_markers.Pair(), 2));
        m_markers.SetFrom(SecondsText(start));
    } else {
        // A loop from the very start needs no left time: marker 1 stays as it is, and the end goes
        // to marker 2.
        m_markers.ShowMarkerPair(1);
    }
    m_markers.SetTo(SecondsText(end));
}

void MarkerCommands::AddEndTime(const QString& length)
{
    // Begins at the right marker on show, so gaps further left are passed over. With pair 2 on
    // show, marker 3 filled and marker 4 blank, the time goes to marker 4.
    for (int number = m_markers.Pair() + 1; number <= kMaxMarkers; ++number) {
        if (m_markers.Marker(number).trimmed().isEmpty())
            return m_markers.SetMarker(number, length.trimmed());
    }
    m_dialogs.Note(kListFull);
}

void MarkerCommands::InsertMarker()
{
    if (!ConfirmOnRightMarker("Insert gap before"))
        return;
    if (m_markers.IsFull())
        Tell("ERROR: Marker list is already full!");
    else
        m_markers.InsertGap();
}

void MarkerCommands::DeleteMarker()
{
    if (ConfirmOnRightMarker("Delete"))
        m_markers.DeleteTo();
}

void MarkerCommands::LoadMarkerFile()
{
    const QString path = m_dialogs.OpenFile(
        {.Title = "Select Marker/Label File",
         .Folder = MarkersFolder(),
         .Filter = "Kelvarinote Markers(*txt)|*.txt|ViewSF Markers(*.dat)|*.dat|Audacity Labels(*.txt)|*.txt|"});
    const std::optional<QStringList> lines = path.isEmpty() ? std::nullopt : ReadLines(path);
    // No result and an empty result are kept apart, each with its own message. The present markers
    // are replaced only in the last branch.
    if (!lines)
        m_dialogs.Error("Markers file not found.", m_errorPlace);
    else if (lines->isEmpty())
        Tell("Marker File is empty");
    else
        m_markers.Assign(MarkerTimesIn(*lines));
}

void MarkerCommands::SaveMarkerFile()
{
    // Marker 1 alone is just the start, so marker 2 decides whether there is anything to save.
    if (m_markers.Marker(2).isEmpty())
        return Tell("Nothing to save!");
    // Checked before MarkersFolder, which would otherwise try to make its folder below one that
    // does not exist.
    if (!FolderExists(m_folders.UserDir))
        return;
    const QString path = m_dialogs.SaveFile({.Folder = MarkersFolder(),
                                             .Filter = "Text Files(.txt)|*.txt|Marker Files(.dat)|*.dat|",
                                             .FileName = "Marks.txt"});
    if (!path.isEmpty())
        Write(path, m_markers.All());
}

void MarkerCommands::SaveMarkersToTimesFile(TimesKind kind, const std::optional<QString>& processName)
{
    if (m_markers.Marker(2).isEmpty())
        return;
    const QString folder = m_folders.UserDir + AsFolder(processName.value_or(QString()));
    // Without a process name the file is written unasked. The question comes before EnsureFolder,
    // so a No leaves no new folder behind.
    if (processName) {
        emit Spoke("Save Markers to Timesfile? Yes or No?");
        if (!m_dialogs.Confirm("Save Markers to times-file for process " + *processName + "?\n\n" +
                                   "Yes: the markers are written to " + folder + TimesFileName(kind) +
                                   ",\n     which the page can take as its list of times.\n"
                                   "No: nothing is written.",
                               Buttons::YesNo, m_errorPlace))
            return;
    }
    EnsureFolder(folder);
    Write(folder + TimesFileName(kind), TimesFileLines(m_markers, kind));
}

void MarkerCommands::Tell(const QString& text)
{
    emit Spoke("Message: " + text);
    m_dialogs.Note(text);
}

bool MarkerCommands::ConfirmOnRightMarker(const QString& action)
{
    // The right marker of pair n has the number n + 1: with pair 2 on show, the question reads
    // "Delete Marker 3: ...?", followed by its time.
    return m_dialogs.Confirm(QString("%1 Marker %2: %3?").arg(action).arg(m_markers.Pair() + 1).arg(m_markers.To()),
                             Buttons::YesNoCancel);
}

QString MarkerCommands::MarkersFolder() const
{
    const QString folder = AsFolder(ResolveStoredPath("MARKERS", m_folders.UserDir));
    // Made on demand, so that the file dialogs have a folder to open in on first use.
    EnsureFolder(folder);
    return folder;
}

void MarkerCommands::Write(const QString& path, const QStringList& lines)
{
    // The status line reports the saving only after Check has accepted the result of the write.
    if (m_dialogs.Check(WriteLines(path, lines), m_errorPlace))
        emit Reported("Current Markers Saved to file: " + path);
}

} // namespace kv
