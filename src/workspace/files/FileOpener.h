#pragma once

#include "workspace/files/FileLoader.h"
#include "workspace/report/Report.h"

#include <QObject>

namespace kv {

/// In the dialogs' list of file types, entries 1 to 9 are the file types of those numbers and this is the next.
inline constexpr auto kAnyFileType = FileType(10);

/// The open dialog that offers all of the workspace's file types, set to one of them.
FileRequest FileTypeRequest(const QString& folder, FileType type);

/// The commands that choose files and folders, and the rules that send a chosen or dropped file to its place.
class FileOpener : public QObject {
    Q_OBJECT
public:
    FileOpener(WorkspaceState& state, CellDisplay& display, CurrentFile& file, RowSources& sources, FileLoader& loader,
               Report& report, Dialogs& user)
        : m_state(state), m_display(display), m_file(file), m_sources(sources), m_loader(loader), m_report(report),
          m_user(user)
    {
    }

    QString DefaultOpenFolder() const;
    /// Where the user's breakpoint and other data files are looked for.
    QString DataFolder() const;

    /// Empty when the user cancels or the file is refused.
    QString SelectFileOfType(const QString& folder, FileType type);

    void RouteOpenedFile(const QString& file);
    void RouteDroppedFile(const QString& file);
    /// Opens again the file last opened as a source, for the selected row.
    void ReselectLastFile();

    void OpenFileOfType(FileType type);
    void OpenDataFile();
    void OpenTextInReport();
    void DeleteFiles();
    void SelectUserFolder();
    void SelectProjectFolder();

signals:
    /// A file was chosen while the panel of secondary inputs shows.
    void SecondaryInputChosen(const QString& file);
    /// A text file was dropped while the panel of that list shows.
    void ListDropped(kv::SidePanel panel, const QString& file);
    void PatchDropped(const QString& file);
    void ParamFileDropped(const QString& file);
    void MidiConversionWanted(const QString& file);
    void FileDeleted(const QString& file);

private:
    QString ProjectFolderInUse() const;
    void RouteDroppedText(const QString& file);
    void DeleteChosenFile(const QString& file);
    void SelectFolderInto(QString& folder, const QString& fallback);

    WorkspaceState& m_state;
    CellDisplay& m_display;
    CurrentFile& m_file;
    RowSources& m_sources;
    FileLoader& m_loader;
    Report& m_report;
    Dialogs& m_user;
};

} // namespace kv
