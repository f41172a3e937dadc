#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/markers/MarkerFiles.h"
#include "workspace/markers/MarkerList.h"
#include "workspace/settings/Folders.h"

#include <QObject>

namespace kv {

/// What the user can do to a marker list, with the questions and messages that go with it.
class MarkerCommands : public QObject {
    Q_OBJECT
public:
    /// `errorPlace` is where the list's window puts its error boxes.
    MarkerCommands(MarkerList& markers, Dialogs& dialogs, const Folders& folders, BoxPlace errorPlace);

    MarkerList& List() const { return m_markers; }

    /// While the left marker is empty, offers to put the time there. Nothing when it is not empty.
    std::optional<Answer> OfferEmptyLeftMarker(double seconds);
    /// Puts the time after the last marker and shows it. False when the list is full.
    bool Append(double seconds, const QString& markerOne = "0");
    /// Into an empty left marker, else after the last one.
    void AddMarker(double seconds);
    /// False when the left marker is marker 1.
    bool ReplaceLeftMarker(double seconds);
    /// Into the pair shown, but never over marker 1.
    void LoopsToMarkers(double start, double end);
    /// Into the first empty marker from the right one on.
    void AddEndTime(const QString& length);
    void InsertMarker();
    void DeleteMarker();

    void LoadMarkerFile();
    void SaveMarkerFile();
    /// For a process, named by its short name, it asks first and writes into that process's own data folder.
    void SaveMarkersToTimesFile(TimesKind kind, const std::optional<QString>& processName = {});

signals:
    /// For the window's speech channel and status bar.
    void Spoke(const QString& text);
    void Reported(const QString& status);

private:
    void Tell(const QString& text);
    bool ConfirmOnRightMarker(const QString& action);
    QString MarkersFolder() const;
    void Write(const QString& path, const QStringList& lines);

    MarkerList& m_markers;
    Dialogs& m_dialogs;
    const Folders& m_folders;
    BoxPlace m_errorPlace;
};

} // namespace kv
