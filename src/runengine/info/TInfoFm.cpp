/*
 * Answers what a sound or data file contains by running CDP's tools on it from a generated batch
 * script and parsing the text they leave in a result file. Query compares the file's stamp with
 * the one kept beside its last answer, and only a mismatch leads through ReportOn to a new run.
 * QuerySoundFileInfo builds on Query and recasts the channel count for a process input.
 */
#include "runengine/info/TInfoFm.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/grid/ChannelFiles.h"

#include <QFileInfo>

namespace kv {

FileInfoAnswer TInfoFm::Query(const QString& file)
{
    const QFileInfo onDisk(file);
    if (!onDisk.isFile())
        return {};
    const Stamp stamp{onDisk.size(), onDisk.lastModified(), onDisk.metadataChangeTime()};
    // An unknown file yields a default Stamp with Size -1, which no file on disk can match, so it
    // takes the same road as a changed one.
    if (m_answers.value(file).Of != stamp) {
        const QString report = ReportOn(onDisk.absoluteFilePath());
        const std::optional<SoundFileInfo> parsed = ParseFileInfo(report);
        // A failed reading is not kept, so the next query for this file runs the script again.
        if (!parsed)
            return {.Refused = !report.trimmed().isEmpty()};
        m_answers[file] = {stamp, *parsed};
    }

    SoundFileInfo info = m_answers[file].Info;
    // Channel files can come and go without changing the stamp of the first one, so they are
    // counted anew on each call, in the copy and not in the kept answer.
    if (info.Type > FileType::Sound && info.Channels > 0)
        info.Channels = ChannelFileCount(file);
    return {info};
}

SoundFileInfo TInfoFm::QuerySoundFileInfo(const QString& file)
{
    SoundFileInfo info = Query(file).Info.value_or(SoundFileInfo{});
    if (info.Type == FileType::None || info.Channels == 0)
        return {};
    if (info.Type != FileType::Sound)
        info.Channels = IsFirstChannelFile(file) ? 2 : 1;
    return info;
}

QString TInfoFm::ReportOn(const QString& file) const
{
    const QString script = "~fileinfo.bat";
    const QString result = m_folders.RunFilesDir() + kFileInfoResultName;
    // The old result must go first, or a script that wrote nothing would leave the previous file's
    // report to be read as this one's.
    if (!CheckQuotable({file}) || !EnsureFolder(m_folders.RunFilesDir()) || !EraseFile(result))
        return {};

    const QString subject = Literal(file);
    const QString target = Literal(result);
    QStringList lines{"echo off", PathLine({m_folders.CDPDir}), "SET CDP_SOUND_EXT=wav",
                      "sndinfo len " + subject + " >" + target, "sndinfo props " + subject + " >>" + target};
    if (LowerExtensionOf(file) == ".wav")
        lines << "sfprops " + subject + " >>" + target;
    lines << "echo  ----- SFLEN FINISHED -----";
    if (!WriteScratchLines(m_folders.TempDir + script, lines)) {
        m_dialogs.Note("ERROR: Missing Script: " + script + "\nIt cannot be written in the temporary folder " +
                       m_folders.TempDir);
        return {};
    }

    m_runner.RunHidden(m_folders.TempDir, script, {.SaveReport = false});
    return LinesOf(result).join('\n');
}

} // namespace kv
