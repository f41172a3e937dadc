#pragma once

#include "platform/files/Outcome.h"

#include <QStringList>

#include <optional>

namespace kv {

/// The text that stands for exactly this path, name or value on any line of a batch file: after call, cd, PATH or
/// set, as a redirection target, and in commands that take wildcards. A plain name comes back unchanged. The result may
/// be joined to other text, as in QuoteArgument(folder) + "*.wav". Nothing when the value holds a line break.
std::optional<QString> QuoteArgument(const QString& value);

/// The message for the first of the values that QuoteArgument refuses.
Outcome CheckQuotable(const QStringList& values);

/// The values that a program receives from this text on a batch line: the reverse of QuoteArgument.
QStringList SplitArguments(const QString& batchText);

/// A program or script and its arguments, each a literal value.
struct CommandLine {
    QString Program;
    QStringList Arguments;

    static CommandLine FromBatchText(const QString& batchText);
    /// The line for a batch file; nothing when a value holds a line break.
    std::optional<QString> BatchText() const;

    bool operator==(const CommandLine&) const = default;
};

} // namespace kv
