#pragma once

#include "editors/mix/window/MixParamPanels.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kv {

/// The soundfile list: the sounds available to a mix, each with the entry that holds what the mix is to do with it.
/// Its buttons are handed to the window, which knows the current sound.
class MixSoundPool : public QGroupBox {
public:
    static constexpr int kMostEntries = 64;

    MixSoundPool();

    /// A sound of the list was chosen by the user.
    std::function<void(int row)> Chosen = [](int) {};
    std::function<void()> AddSound = [] {};
    std::function<void()> LoadList = [] {};
    std::function<void()> DeleteSound = [] {};
    std::function<void()> ClearAll = [] {};
    std::function<void()> ChangeFolder = [] {};
    std::function<void()> ReplaceWithMixList = [] {};
    /// "Get File Info", of the mix list's sound when `ofMixList`.
    std::function<void(bool ofMixList)> FileInfo = [](bool) {};

    int Count() const;
    bool IsFull() const { return Count() >= kMostEntries; }
    /// -1 when none is chosen.
    int CurrentRow() const;
    void SetCurrentRow(int row);
    /// Chooses without telling `Chosen`.
    void SetCurrentRowQuietly(int row);

    /// The sound of an entry once it was looked at, else the path it was added with.
    QString Path(int row) const;
    /// The path a sound was added with.
    QString AddedPath(int row) const;
    MixRec& Entry(int row) { return m_entries[row]; }
    MixRec* CurrentEntry();
    const QList<MixRec>& Entries() const { return m_entries; }

    /// Adds a sound at the end; `entry` is what is known of it so far.
    void Append(const QString& path, const MixRec& entry = {});
    void RemoveAt(int row);
    void Clear();

    void ShowFolder(const QString& folder);
    void ShowReplaceButton(bool show);

private:
    QList<MixRec> m_entries;
    QLabel* m_folder;
    QListWidget* m_list;
    QPushButton* m_replace;
    QCheckBox* m_infoOfMixList;
};

} // namespace kv
