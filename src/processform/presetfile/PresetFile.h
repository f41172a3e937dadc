#pragma once

#include "platform/files/Outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace kv {

inline constexpr int kPresetTextBytes = 50;
inline constexpr int kEntriesPerRecord = 10;
inline constexpr int kPresetOptions = 6;

struct PresetEntry {
    int IsDatafile = 0;
    QString Value;
};

/// A preset with more parameters than one record holds goes on in continuation records, whose process number is 0.
struct PresetRecord {
    int ProcessNo = 0;
    int Mode = 0;
    QString Name;
    QString Description;
    std::array<PresetEntry, kEntriesPerRecord> Entries{};
    std::array<bool, kPresetOptions> Options{};

    bool StartsPreset() const { return ProcessNo >= 1; }
};

/// As much of the text as takes up no more than `bytes` in a record; never a part of a character.
QString CutToPresetField(const QString& text, int bytes = kPresetTextBytes);

/// The content of a presets file. Records that are not touched are written back byte for byte.
class PresetFile {
public:
    /// Fails, and is then empty, when the file cannot be read or does not consist of whole records.
    Outcome Read(const QString& path);
    Outcome Write(const QString& path) const;

    QList<PresetRecord> Records() const;
    void Append(const QList<PresetRecord>& records);
    void Remove(int first, int count);

private:
    QByteArray m_bytes;
};

} // namespace kv
