/*
 * Turns one column operation into an argument list for `columns` and does the file work around
 * that call. Obstacle has to be asked before Prepare, since it looks for files already bearing the
 * output names. Prepare then either fills m_command or does the work itself and leaves it empty.
 * After the command has run, Finish checks what was written and brings it to its final names and
 * form, while Discard removes it after a failure.
 */
#include "editors/column/page/ColumnsJob.h"

#include "editors/datatext/DataTable.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

#include <algorithm>

namespace kv {
namespace {

constexpr int kMostItems = 100'000;

QStringList ValuesOf(const QString& file)
{
    QStringList values;
    for (const QString& line : LinesOf(file)) {
        if (IsDataLine(line))
            values += Words(line);
    }
    return values;
}

} // namespace

QStringList BuildColumnsFlags(const QString& flag, const ColumnValues& values)
{
    // Spaces around the value are trimmed, because flag and value must form one argument; without
    // a value the bare flag is passed.
    QStringList flags{flag + values.Param.value_or("").trimmed()};
    if (values.Threshold)
        flags << (values.BelowThreshold ? '{' : '}') + values.Threshold->trimmed();
    return flags;
}

ColumnsJob::ColumnsJob(const ColumnOperation& operation, ColumnValues values, QString input, QStringList furtherInputs,
                       QString output, QString scratch)
    : m_operation(operation), m_values(std::move(values)), m_input(std::move(input)),
      m_furtherInputs(std::move(furtherInputs)), m_output(std::move(output)), m_scratch(std::move(scratch))
{
}

// Text that is no whole number, a negative number and a number above kMostItems all count as 0.
// Prepare refuses 0 for the recipes that need a count, which keeps it from being a divisor in
// PrepareGenerated or a step that never advances in WorkInEditor.
int ColumnsJob::Count() const
{
    const int count = ToInt(m_values.Param.value_or("")).value_or(0);
    return count <= kMostItems ? std::max(count, 0) : 0;
}

bool ColumnsJob::IsNumbered() const
{
    return m_operation.Recipe == Recipe::Separated || m_operation.Recipe == Recipe::Partitioned;
}

QStringList ColumnsJob::NumberedFiles(const QString& separator, const QString& extension) const
{
    QStringList files;
    // At least one name is given even for a count of 0, because callers take Outputs().first()
    // before Prepare has checked the count. With output "x.txt" and a count of 3 the final names
    // are x_0.txt, x_1.txt and x_2.txt.
    for (int number = 0; number < std::max(Count(), 1); ++number)
        files << PathWithoutExt(m_output) + separator + QString::number(number) + extension;
    return files;
}

QStringList ColumnsJob::Outputs() const
{
    return IsNumbered() ? NumberedFiles("_", ExtensionOf(m_output)) : QStringList{m_output};
}

// Has the same length and order as Outputs, as Finish pairs the two by index: for a partitioned
// "x.txt", "x.0" becomes "x_0.txt".
QStringList ColumnsJob::RawOutputs() const
{
    if (!IsNumbered())
        return {m_output};
    return m_operation.Recipe == Recipe::Separated ? NumberedFiles("_", ".txt") : NumberedFiles(".", "");
}

QString ColumnsJob::Obstacle() const
{
    // The raw names count too, since the program would write over them and Discard would erase
    // them after a failed run.
    const QStringList files = Outputs() + RawOutputs();
    const auto existing = std::ranges::find_if(files, FileExists);
    return existing == files.end() ? QString() : *existing;
}

// Short names where they do, as `columns` builds the names of numbered files from its argument.
QString ColumnsJob::Argument(const QString& path) const
{
    const QString name = FileNameOnly(path);
    // A bare name works only because the command runs in the output's folder. A name that starts
    // with a dash keeps its path, or it would be read as a flag.
    return FolderOf(path) == FolderOf(m_output) && !name.startsWith('-') ? name : path;
}

QString ColumnsJob::Redirection() const
{
    return m_operation.Recipe == Recipe::Printed ? Argument(m_output) : QString();
}

Outcome ColumnsJob::Prepare()
{
    const Recipe recipe = m_operation.Recipe;
    // True for the recipes whose parameter is a number of items, files or divisions; they cannot
    // go on without a valid count.
    const bool counts = recipe != Recipe::Plain && recipe != Recipe::Printed && recipe != Recipe::InPlace;
    if (counts && Count() == 0)
        return Outcome::Failure(QString(m_operation.Param->Label) + " must be a whole number above 0.");

    QStringList further;
    for (const QString& path : m_furtherInputs)
        further << Argument(path);

    Outcome outcome;
    QStringList files;
    switch (recipe) {
    case Recipe::SkipEveryNth:
    case Recipe::PerLine:
        return WorkInEditor();
    case Recipe::Divisions:
    case Recipe::Series:
        return PrepareGenerated();
    case Recipe::Plain:
        files << Argument(m_input) << further << Argument(m_output);
        break;
    case Recipe::Printed:
        files << Argument(m_input);
        break;
    case Recipe::InPlace:
        // A failed copy does not return at once: the command is still built, but the outcome
        // returned below tells the caller not to run it.
        outcome = CopyFilePlain(m_input, m_output);
        files << Argument(m_output) << further;
        break;
    case Recipe::Separated:
    case Recipe::Partitioned:
        // The last argument has no extension, because the numbered endings are added to it.
        files << Argument(m_input) << Argument(PathWithoutExt(m_output));
        break;
    }
    m_command = QStringList{"columns"} + files + BuildColumnsFlags(m_operation.Flag, m_values);
    return outcome;
}

Outcome ColumnsJob::PrepareGenerated()
{
    const QStringList values = ValuesOf(m_input);
    const std::optional<double> first = ToReal(values.value(0));
    const std::optional<double> second = ToReal(values.value(1));
    if (m_operation.Recipe == Recipe::Divisions) {
        if (!first || !second || values.size() != 2)
            return Outcome::Failure("The file must hold exactly two values.");
        // Fixed notation keeps an exponent out of the flag. Values 0 and 1 with 4 divisions give a
        // step of 0.250000000000.
        const QString step = QString::number((*second - *first) / Count(), 'f', 12);
        m_command = {"columns", Argument(m_input), Argument(m_output), m_operation.Flag + step};
        return Outcome::Success();
    }

    if (!first)
        return Outcome::Failure("The file must begin with a value.");
    QStringList numbers;
    for (int number = 1; number <= Count(); ++number)
        numbers << QString::number(number);
    // The first value is passed as the text found in the file, not as the parsed number, so no
    // digits are lost.
    m_command = {"columns", Argument(m_scratch), Argument(m_output), m_operation.Flag + values[0]};
    return WriteScratchLines(m_scratch, numbers);
}

Outcome ColumnsJob::WorkInEditor() const
{
    const QStringList values = ValuesOf(m_input);
    const bool skipping = m_operation.Recipe == Recipe::SkipEveryNth;
    QStringList lines;
    // With a count of 2 and the values a b c d e, skipping steps by 3 and keeps a, b, d and e, one
    // to a line. The other recipe steps by 2 and writes "a b", "c d" and "e" with tabs between;
    // mid cuts the last group short.
    for (qsizetype start = 0; start < values.size(); start += Count() + (skipping ? 1 : 0))
        lines << values.mid(start, Count()).join(skipping ? '\n' : '\t');
    return WriteLines(m_output, lines);
}

// Also runs after work done without a command. N divisions have N + 1 edges, so exactly N values
// means that the last edge is missing, and mid(1) takes it from the two-value input: 0 to 1 in 3
// divisions ends with 1 added as the fourth value.
Outcome ColumnsJob::Finish() const
{
    const QStringList raw = RawOutputs();
    const QStringList outputs = Outputs();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (FilledLines(LinesOf(raw[i])).isEmpty())
            return Outcome::Failure("The operation gave no values.");
        // A failure part of the way through leaves some files under final names and some under raw
        // ones, which is why Discard goes through both lists.
        if (Outcome moved = MoveFilePlain(raw[i], outputs[i]); !moved)
            return moved;
    }
    // The answer was redirected into m_output itself, so it is read back and rewritten there
    // without blank lines and the "INFO: " marks.
    if (m_operation.Recipe == Recipe::Printed)
        return WriteLines(m_output, FilledLines(LinesOf(m_output)).replaceInStrings("INFO: ", ""));
    // A step that is not exact can fall just short of the last value.
    if (const QStringList values = ValuesOf(m_output);
        m_operation.Recipe == Recipe::Divisions && values.size() == Count())
        return WriteLines(m_output, values + ValuesOf(m_input).mid(1));
    return Outcome::Success();
}

void ColumnsJob::Discard() const
{
    for (const QString& file : Outputs() + RawOutputs())
        EraseFile(file);
}

} // namespace kv
