#pragma once

#include "runengine/info/SoundFileInfo.h"
#include "runengine/runner/ScriptRunner.h"

#include <QDateTime>
#include <QHash>

namespace kv {

/// In the temporary folder, like everything else that a run writes, so that instances never read each other's.
inline const QString kFileInfoResultName = QStringLiteral("sflen.txt");

struct FileInfoAnswer {
    std::optional<SoundFileInfo> Info;
    /// Without Info: CDP looked at the file and could not read it, as opposed to CDP not answering at all.
    bool Refused = false;
};

/// The file-information query. It leaves the report of the last run alone, and shows nothing unless its script cannot
/// be written.
///
/// Every run asks about its input and its output, some of them twice, so an answer is kept until its file changes.
class TInfoFm {
public:
    TInfoFm(const Folders& folders, ScriptRunner& runner, Dialogs& dialogs)
        : m_folders(folders), m_runner(runner), m_dialogs(dialogs)
    {
    }

    /// The channels of a data file are those of the set of channel files that it heads.
    FileInfoAnswer Query(const QString& file);

    /// The figures of a process input, or all zero when there are none. A set of channel files counts as stereo.
    SoundFileInfo QuerySoundFileInfo(const QString& file);

private:
    struct Stamp {
        qint64 Size = -1;
        QDateTime Written;
        QDateTime Placed; // renaming another file to this name keeps that file's time of writing

        bool operator==(const Stamp&) const = default;
    };
    struct Remembered {
        Stamp Of;
        SoundFileInfo Info;
    };

    QString ReportOn(const QString& file) const;

    const Folders& m_folders;
    ScriptRunner& m_runner;
    Dialogs& m_dialogs;
    QHash<QString, Remembered> m_answers;
};

} // namespace kv
