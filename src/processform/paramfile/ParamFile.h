#pragma once

#include "platform/files/Outcome.h"

#include <QStringList>

#include <optional>

// A parameter file is a row of pairs, one string to a line: process and mode, then a data-file flag and a value for
// each parameter, then the options. A line that begins with ";" where a pair would begin is a comment.

namespace kv {

inline constexpr int kShortFormPairs = 14;
inline constexpr int kLongFormPairs = 32;

struct ParamFile {
    /// In the order of a snapshot slot; as many pairs as the file holds, at most kLongFormPairs.
    QStringList Strings;
    /// What follows the ";" of the last comment before the first pair.
    std::optional<QString> Description;

    /// 0 when the file does not begin with whole numbers.
    int ProcessNo() const;
    int Mode() const;
};

/// Data files are named relative to the parameter file, or with "~" when they lie among the temporary files.
enum class DataFileNames {
    /// Every name becomes a full path.
    Completed,
    /// Names with "~", and all names in a temporary parameter file, stay as they are.
    TemporaryKept,
};

/// Nothing when the file cannot be read.
std::optional<ParamFile> ReadParamFile(const QString& path, const QString& tempDir, DataFileNames names);

/// Exactly `pairs` pairs: those beyond the end of `strings` are "0".
QStringList FirstPairs(QStringList strings, int pairs);

/// What the page writes: always kLongFormPairs pairs, of which a short form's own are the first kShortFormPairs and
/// the rest "0".
QStringList PagePairs(const QStringList& strings, bool shortForm);

/// The description is left out when it is empty.
Outcome WriteParamFile(const QString& path, const QStringList& strings, const QString& description = {});

} // namespace kv
