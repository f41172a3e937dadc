#pragma once

#include "workspace/files/FileCopier.h"

namespace kv {

/// The names as they stand on a command line: each after `separator`, and in quotes when it holds a blank.
QString InputsText(const QStringList& names, const QString& separator = " ");

/// The files chosen as further inputs. Scripts name them without a folder, so a file from elsewhere is listed as a
/// copy in the temporary folder.
class InputsList {
public:
    InputsList(WorkspaceState& state, Dialogs& dialogs, FileCopier& copier);

    /// Full paths.
    Watched<QStringList> Entries;
    /// The entry on show; -1 when there is none.
    Watched<int> Shown{-1};

    bool IsEmpty() const { return Entries().isEmpty(); }
    /// The entry as the list shows it.
    QString Label(int index) const;
    QString FolderLabel() const;

    void ShowInputItem(int index);
    void ClearInputs();
    /// Asks first.
    void RemoveShown();

    bool IsTemporaryFile(const QString& file) const;
    /// A bare name lies in the temporary folder. False when a copy was needed and failed.
    bool Add(const QString& file);

    /// Asks for a list file.
    void ChooseListFile();
    void LoadInputsList(const QString& file);
    void SaveInputsList(const QString& file) const;

private:
    QString Import(const QString& file);
    QString FreeCopyName(const QString& file) const;
    void Tell(const QString& message) const;

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    FileCopier& m_copier;
};

} // namespace kv
