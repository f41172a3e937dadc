#pragma once

#include "workspace/state/WorkspaceState.h"

#include <QHash>
#include <QStringList>

// The pieces that all batch files are made of.
namespace kv {

inline const QString kRunScript = QStringLiteral("~RunCDP.bat");
inline const QString kCopyScript = QStringLiteral("~copy.bat");
inline const QString kAnyScript = QStringLiteral("~any.bat");
inline const QString kCopySourceScript = QStringLiteral("~copysrce.bat");
inline const QString kConversionScript = QStringLiteral("~autoconv.bat");

/// The most that CDP's interleaver takes.
inline constexpr int kMaxScriptChannels = 16;

enum class SearchPath { Cdp, Inherited };

/// What every batch that is run directly begins with: it enters the temporary folder and finds the CDP programs.
QStringList CommonHeader(const WorkspaceState& state, SearchPath path = SearchPath::Cdp);

/// QuoteArgument for the lines given to the writer. A value that cannot be quoted spoils its line, which the writer
/// then refuses with a message.
QString Literal(const QString& value);
bool IsWritable(const QStringList& lines);

/// The line that makes `folders` the only places where programs are looked for.
QString PathLine(const QStringList& folders);

using Placeholders = QHash<QString, QString>;

/// The lines of a template with each {name} replaced. A line break at either end of the template is dropped, and
/// the values are not searched for further placeholders.
QStringList FillTemplate(const QString& lines, const Placeholders& values);

/// The words of a command text, without the double quotes that hold a word with blanks together.
QStringList TokenizeCommandLine(const QString& text);

/// Turns a command text into script text in which each word is exactly one literal argument.
QString EscapeWords(const QString& text);

} // namespace kv
