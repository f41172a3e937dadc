#pragma once

#include "platform/observe/Watched.h"
#include "processform/exchange/FormSetup.h"
#include "processform/page/PageVoice.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/settings/Folders.h"

#include <QString>

namespace kv {

/// The output that a process writes under a name of the user's choice rather than into a cell.
class OutputFile {
public:
    OutputFile(const Folders& folders, const FormSetup& setup, PageVoice& voice)
        : m_folders(folders), m_setup(setup), m_voice(voice)
    {
    }

    /// The page offers to name the output.
    Watched<bool> Offered;

    const Watched<QString>& Folder() const { return m_folder; }
    const Watched<QString>& Name() const { return m_name; }
    const Watched<QString>& Extension() const { return m_extension; }

    /// Proposes the process's folder and name.
    void SetOutfilePanel();
    /// Takes the extension of what the current mode writes.
    void ExpectType(FileType type);

    void SetName(const QString& name);
    /// Refuses, with a message, an extension that the process cannot write.
    bool ChooseExtension(const QString& extension);
    void ChooseFolder();

    /// Empty when there is no name or the process writes no file.
    QString OutfilePath() const;
    /// Running would replace a file of the user's. The reports that are proposed under a scratch name do not count.
    bool WouldOverwrite() const;

private:
    const Folders& m_folders;
    const FormSetup& m_setup;
    PageVoice& m_voice;
    Watched<QString> m_folder;
    Watched<QString> m_name;
    Watched<QString> m_extension;
    QString m_expectedExtension;
};

} // namespace kv
