/*
 * Converts between parameter files and the flat list of strings that the page works with, two
 * strings to a pair. Reading drops comments and completes relative file names; writing puts out
 * the strings just as they are given, so the caller first brings them to length with PagePairs()
 * or FirstPairs().
 */
#include "processform/paramfile/ParamFile.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

#include <algorithm>

namespace kv {

namespace {

bool IsRelativeFileName(const QString& value)
{
    // A list of numbers, as some text parameters are, holds full stops too.
    const QStringList words = Words(value);
    // "0.5 1.25" counts as numbers and "take.wav" as a file name. An empty value has no words, so
    // it passes as numbers and is left alone.
    const bool numbers = std::ranges::all_of(words, [](const QString& word) { return ToReal(word).has_value(); });
    return !numbers && value.contains('.') && !IsAbsolutePath(value);
}

QString CompletedValue(const QString& value, const QString& folder, const QString& tempDir, DataFileNames names)
{
    if (!IsRelativeFileName(value))
        return value;
    const bool marked = value.startsWith('~');
    if (names == DataFileNames::TemporaryKept && (marked || IsSameFile(folder, tempDir)))
        return value;
    // A name with "~" is resolved against the temporary folder, any other against the folder of
    // the parameter file.
    return ResolveStoredPath(value, marked ? tempDir : folder);
}

} // namespace

int ParamFile::ProcessNo() const
{
    return ToInt(Strings.value(0)).value_or(0);
}

int ParamFile::Mode() const
{
    return ToInt(Strings.value(1)).value_or(0);
}

std::optional<ParamFile> ReadParamFile(const QString& path, const QString& tempDir, DataFileNames names)
{
    const std::optional<QStringList> lines = ReadLines(path);
    if (!lines)
        return std::nullopt;

    ParamFile file;
    // Each pair uses up two lines, the second through the ++i below. If the file ends after a key,
    // value() supplies an empty string, so Strings always holds whole pairs. A ";" at the start of
    // a value line is part of the value.
    for (qsizetype i = 0; i < lines->size() && file.Strings.size() < qsizetype{2} * kLongFormPairs; ++i) {
        const QString key = lines->at(i).trimmed();
        if (!key.startsWith(';'))
            file.Strings << key << CompletedValue(lines->value(++i).trimmed(), FolderOf(path), tempDir, names);
        else if (file.Strings.isEmpty())
            file.Description = key.mid(1);
    }
    return file;
}

QStringList FirstPairs(QStringList strings, int pairs)
{
    strings.resize(qsizetype{2} * pairs, "0");
    return strings;
}

QStringList PagePairs(const QStringList& strings, bool shortForm)
{
    // A short form is first cut to 14 pairs, so strings left over beyond the 28th become "0"
    // instead of being written out.
    return FirstPairs(shortForm ? FirstPairs(strings, kShortFormPairs) : strings, kLongFormPairs);
}

Outcome WriteParamFile(const QString& path, const QStringList& strings, const QString& description)
{
    QStringList lines = strings;
    if (!description.isEmpty())
        lines.prepend("; " + description);
    // Those of cells and previews are written at every run.
    return FileNameOnly(path).startsWith('~') ? WriteScratchLines(path, lines) : WriteLines(path, lines);
}

} // namespace kv
