#pragma once

#include "platform/observe/Watched.h"
#include "processform/presetfile/PresetFile.h"
#include "workspace/settings/Settings.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace kv {

class Page;
class ProcessForm;

/// Whether the two processes share their presets.
bool SamePresetGroup(int first, int second);

/// The page's list of the presets in one presets file. The file is read anew for each operation and replaced whole, so
/// a failure leaves it as it was.
class Presets : public QObject {
public:
    Presets(ProcessForm& form, const Settings& settings);

    // What the presets panel shows. The user types into Text and Description.
    Watched<QStringList> Names;
    /// An index into Names, or -1.
    Watched<int> Selected{-1};
    Watched<QString> Text{"Presets"};
    Watched<QString> Description;
    Watched<bool> DescriptionShown;
    /// Between NEW and ADD.
    Watched<bool> Adding;

    /// Empty for none.
    const QString& PresetsFile() const { return m_file; }
    /// A damaged file is refused with a message.
    void OpenPresetsFile(const QString& path);
    void LoadPresets();
    void NewPresetsFile();
    void ListPresets();

    void SelectPreset(int index);
    /// NEW, and then ADD.
    void AddPreset();
    void DeletePreset();
    void OverwritePreset();

    /// Shows the name and description of settings that came from elsewhere.
    void ShowLabel(const QString& name, const QString& description);

private:
    struct PreRec {
        int RecordNo = 0;
        int ProcessNo = 0;
        QString Name;
    };

    void ChoosePresetsFile();
    void ShowList(const PresetFile& file);
    bool HavePresetsFile();
    bool Load(PresetFile& file, const QString& path);
    std::optional<QList<PresetRecord>> ReadPreset(const PresetFile& file, int index);
    /// Reads the file and removes the selected preset from it, in memory only. Returns that preset's data file copies.
    std::optional<QStringList> TakeOutSelected(PresetFile& file);
    bool AppendPreset(PresetFile& file, const QStringList& ownCopies = {});
    bool ValuesFit(const QStringList& settings);
    void MarkSelected(int index, const QString& description);

    Page& m_page;
    const Settings& m_settings;
    QString m_file;
    int m_listedProcess = 0;
    QList<PreRec> m_index;
    bool m_applying = false;
};

} // namespace kv
