/*
 * Keeps a presets file in memory as raw bytes, in records of one fixed size, and translates them
 * to and from PresetRecord. Read() replaces the bytes, Append() and Remove() change them by whole
 * records, and nothing reaches the disk until Write(). Records() decodes everything afresh at each
 * call, so the list it returns is a copy, and changes to it do not affect the file.
 */
#include "processform/presetfile/PresetFile.h"

#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

#include <QtEndian>

#include <algorithm>

namespace kv {

namespace {

// Integers are 32 bits, little-endian. A text is a length byte and room for kPresetTextBytes.
constexpr qsizetype kRecordSize = 680;
constexpr qsizetype kProcessAt = 0;
constexpr qsizetype kModeAt = 4;
constexpr qsizetype kNameAt = 8;
constexpr qsizetype kDescriptionAt = 59;
constexpr qsizetype kEntriesAt = 112;
constexpr qsizetype kEntrySize = 56;
constexpr qsizetype kValueInEntry = 4;
// The offsets depend on each other: from 112, ten entries of 56 bytes end exactly at 672, and the
// options fill the remaining 8 bytes of the 680.
constexpr qsizetype kOptionsAt = 672;

QString ReadField(const char* field)
{
    // The length byte is read as unsigned, since a plain char may turn 128 and above into negative
    // numbers. The limit keeps a wrong length from reading far into the fields that follow.
    return DecodeText(QByteArray(field + 1, std::min(int(quint8(*field)), kPresetTextBytes)));
}

void WriteField(char* field, const QString& text)
{
    // Cut first, so that the length byte and the copied bytes agree and fit the field. The rest of
    // the field keeps the zeros with which Encode() begins.
    const QByteArray bytes = CutToPresetField(text).toUtf8();
    *field = char(bytes.size());
    std::ranges::copy(bytes, field + 1);
}

QByteArray Encode(const PresetRecord& record)
{
    QByteArray bytes(kRecordSize, '\0');
    char* const start = bytes.data();
    qToLittleEndian<qint32>(record.ProcessNo, start + kProcessAt);
    qToLittleEndian<qint32>(record.Mode, start + kModeAt);
    WriteField(start + kNameAt, record.Name);
    WriteField(start + kDescriptionAt, record.Description);
    char* place = start + kEntriesAt;
    for (const PresetEntry& entry : record.Entries) {
        qToLittleEndian<qint32>(entry.IsDatafile, place);
        WriteField(place + kValueInEntry, entry.Value);
        place += kEntrySize;
    }
    std::ranges::copy(record.Options, start + kOptionsAt);
    return bytes;
}

PresetRecord Decode(const char* start)
{
    PresetRecord record{qFromLittleEndian<qint32>(start + kProcessAt), qFromLittleEndian<qint32>(start + kModeAt),
                        ReadField(start + kNameAt), ReadField(start + kDescriptionAt)};
    const char* place = start + kEntriesAt;
    for (PresetEntry& entry : record.Entries) {
        entry = {qFromLittleEndian<qint32>(place), ReadField(place + kValueInEntry)};
        place += kEntrySize;
    }
    std::transform(start + kOptionsAt, start + kOptionsAt + kPresetOptions, record.Options.begin(),
                   [](char byte) { return byte == 1; });
    return record;
}

} // namespace

QString CutToPresetField(const QString& text, int bytes)
{
    const QByteArray whole = text.toUtf8();
    qsizetype end = std::clamp<qsizetype>(bytes, 0, whole.size());
    const auto insideCharacter = [&] { return end < whole.size() && (whole[end] & 0xC0) == 0x80; };
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Cutting "aé",
    // bytes 61 C3 A9, to 2 would split the é, so the end moves back to 1 and "a" remains.
    while (insideCharacter())
        --end;
    return QString::fromUtf8(whole.first(end));
}

Outcome PresetFile::Read(const QString& path)
{
    // Cleared first, so after a failed read the object is empty instead of holding the file
    // before.
    m_bytes.clear();
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes)
        return Outcome::Failure("Presetfile: " + path + "\ncannot be read.");
    // An empty file passes this test and simply has no records.
    if (bytes->size() % kRecordSize != 0)
        return Outcome::Failure("Presetfile: " + path + "\nis damaged, or is not a presets file.");
    m_bytes = *bytes;
    return Outcome::Success();
}

Outcome PresetFile::Write(const QString& path) const
{
    return WriteBytes(path, m_bytes);
}

QList<PresetRecord> PresetFile::Records() const
{
    QList<PresetRecord> records;
    // The size test in Read() and the whole records of Append() and Remove() keep the length a
    // multiple of kRecordSize, so Decode() always has a full record to read.
    for (qsizetype start = 0; start < m_bytes.size(); start += kRecordSize)
        records << Decode(m_bytes.constData() + start);
    return records;
}

void PresetFile::Append(const QList<PresetRecord>& records)
{
    for (const PresetRecord& record : records)
        m_bytes += Encode(record);
}

// `first` counts from 0. A count that runs past the end removes only what is there.
void PresetFile::Remove(int first, int count)
{
    m_bytes.remove(first * kRecordSize, count * kRecordSize);
}

} // namespace kv
