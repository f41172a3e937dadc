#include "platform/command/CommandLine.h"

#include "platform/batch/Words.h"

namespace kv {

std::optional<QString> QuoteArgument(const QString& value)
{
    const std::optional<std::string> quoted = batch::Quote(value.toStdString());
    return quoted ? std::optional(QString::fromStdString(*quoted)) : std::nullopt;
}

Outcome CheckQuotable(const QStringList& values)
{
    for (const QString& value : values) {
        if (!QuoteArgument(value))
            return Outcome::Failure("A name or value with a line break cannot be passed to a program:\n" + value);
    }
    return Outcome::Success();
}

QStringList SplitArguments(const QString& batchText)
{
    QStringList values;
    for (const batch::Word& word :
         batch::SplitWords(QString(batchText).replace("%%", "%").toStdString(), batch::kBlanks))
        values << QString::fromStdString(word.Text);
    return values;
}

CommandLine CommandLine::FromBatchText(const QString& batchText)
{
    const QStringList values = SplitArguments(batchText);
    return {values.value(0), values.mid(1)};
}

std::optional<QString> CommandLine::BatchText() const
{
    QStringList words;
    for (const QString& value : QStringList{Program} + Arguments) {
        const std::optional<QString> word = QuoteArgument(value);
        if (!word)
            return std::nullopt;
        words << *word;
    }
    return words.join(' ');
}

} // namespace kv
