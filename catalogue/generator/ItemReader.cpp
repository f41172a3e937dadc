/*
 * Parses the words of one parameter or option line and checks that they make sense together. The
 * parser takes words from the front in a fixed order: an optional flag, the key, then for a
 * parameter its type, an optional range and attributes in any order. The label and help come from
 * the line's fields instead. A fault does not stop the parse; a missing word reads as empty and a
 * bad number as whatever the conversion returns, so callers get a filled item either way.
 */
#include "catalogue/generator/ItemReader.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kv::catalogue {

namespace {

// Looked up by what follows "int+" or "number+"; the empty name is the plain number.
const QMap<QString, ParamKind> kValueKinds = {{"", ParamKind::Number},
                                              {"brk", ParamKind::NumberOrBreakpoints},
                                              {"times", ParamKind::NumberOrColumn},
                                              {"column", ParamKind::NumberOrColumn},
                                              {"table", ParamKind::NumberOrPairs},
                                              {"file", ParamKind::NumberOrTable}};

// Looked up by the whole type word, for parameters that take no number. "text" appears only here,
// so "int+text" is an unknown type.
const QMap<QString, ParamKind> kOtherKinds = {{"brk", ParamKind::Breakpoints}, {"times", ParamKind::Column},
                                              {"column", ParamKind::Column},   {"table", ParamKind::Pairs},
                                              {"file", ParamKind::Table},      {"text", ParamKind::Text}};

// Typical figures are those of ten seconds at 44100 Hz, analysed with 1024 points.
const QList<Limit> kFittedLows = {{"bandwidth", 43.07, 31}, {"spacing", 2.9, 51}};
// Kept apart from the low words, so "length" as a low limit is tried as a number and reported.
const QList<Limit> kFittedHighs = {
    {kLengthWord, 10, 3}, {"windows", 3445, 21}, {"rate", 344, 41}, {"channels", 513, 61}};

/// Takes the words of a `param` or `option` line from the front.
class ItemParser {
public:
    // The words are copied because parsing uses them up, while ReadOption still counts those of
    // the line afterwards.
    ItemParser(const SourceLine& line, Faults& faults) : m_line(line), m_faults(faults), m_words(line.Words) {}

    void ReadItem(Item& item)
    {
        static const QRegularExpression keyPattern("^[A-Za-z0-9][A-Za-z0-9_./]*$");
        // Only a leading '-' marks a flag, so a line without one starts with its key.
        if (m_words.value(0).startsWith('-'))
            item.Flag = Next();
        item.Key = Next();
        item.Label = m_line.Fields.value(0);
        item.Help = m_line.Fields.value(1);
        Require(keyPattern.match(item.Key).hasMatch(), "'" + item.Key + "' cannot be a key");
        Require(m_line.Fields.size() == 2 && !m_line.Fields.contains(""), "a label and a help text must follow");
    }

    // The words "-g gain number+brk 0..10 = 1 optional" give the flag "-g", the key "gain", the
    // kind NumberOrBreakpoints, a range from 0 to 10, the default 1 and an optional parameter.
    void ReadParam(Param& param)
    {
        ReadItem(param);
        ReadType(param);
        if (m_words.value(0).contains(".."))
            ReadRange(param);
        while (!m_words.isEmpty())
            ReadAttribute(param);
        // Kinds that accept a number or a file count as values here, so the example is demanded
        // only of those that take nothing but a file. Text needs neither.
        if (param.TakesValue())
            CheckDefault(param);
        else if (param.TakesFile())
            Require(!param.Example.isEmpty(), "a parameter that always takes a file needs an example");
    }

private:
    QString Next() { return m_words.isEmpty() ? QString() : m_words.takeFirst(); }
    bool Require(bool holds, const QString& text) { return m_faults.Require(holds, m_line, text); }

    double Number(const QString& text)
    {
        bool ok = false;
        const double value = text.toDouble(&ok);
        Require(ok, "'" + text + "' is not a number");
        return value;
    }

    void ReadType(Param& param)
    {
        const QString type = Next();
        const QString base = type.section('+', 0, 0);
        const bool value = base == "int" || base == "number";
        const auto& kinds = value ? kValueKinds : kOtherKinds;
        // "int+brk" is looked up as "brk" among the value kinds, but a plain "brk" among the
        // others.
        const QString name = value ? type.section('+', 1) : type;
        Require(kinds.contains(name), "unknown type '" + type + "'");
        param.Kind = kinds.value(name);
        param.Whole = base == "int";
    }

    Limit ReadLimit(const QString& text, const QList<Limit>& fitted)
    {
        // A known word brings its typical figure and slider type along; other text has to be a
        // number and gets type 0.
        const auto found = std::ranges::find(fitted, text, &Limit::Text);
        return found != fitted.end() ? *found : Limit{text, Number(text), 0};
    }

    void ReadRange(Param& param)
    {
        const QString range = Next();
        param.HasRange = true;
        param.Low = ReadLimit(range.section("..", 0, 0), kFittedLows);
        param.High = ReadLimit(range.section("..", 1), kFittedHighs);
        // The typical length is 10 seconds; a whole parameter counts it in milliseconds, so its
        // top becomes 10000. This has to precede the comparison of the limits.
        if (param.Whole && param.High.Text == kLengthWord)
            param.High.Value *= 1000;
        Require(param.Low.Value <= param.High.Value, "the range runs backwards");
    }

    void ReadAttribute(Param& param)
    {
        const QString word = Next();
        if (word == "=")
            param.Default = Next();
        else if (word == "optional")
            param.Optional = true;
        else if (word == "example")
            param.Example = Next();
        else if (word == "slider")
            param.SliderTop = Number(Next());
        else if (word == "centre")
            param.Centre = Number(Next());
        else if (word == "decimals")
            param.Decimals = int(Number(Next()));
        else if (word == "slidertype")
            param.SliderType = int(Number(Next()));
        else
            Require(false, "unknown attribute '" + word + "'");
    }

    void CheckDefault(const Param& param)
    {
        // Without a range or default there is nothing to compare, and a second fault would add
        // nothing.
        if (!Require(param.HasRange && !param.Default.isEmpty(), "a value needs a range and a default"))
            return;
        // Must be handled before the conversion, as the word is not a number.
        if (param.Default == kLengthWord) {
            Require(param.High.Text == kLengthWord, "only a range up to the length can have it as its default");
            return;
        }
        const double value = Number(param.Default);
        // For a fitted limit this compares with the typical figure: with "0..length" a default of
        // 20 is refused, because the figure is 10.
        Require(value >= param.Low.Value && value <= param.High.Value, "the default lies outside the range");
        Require(!param.Whole || value == std::floor(value), "the default is not a whole number");
    }

    const SourceLine& m_line;
    Faults& m_faults;
    QStringList m_words;
};

} // namespace

Param ReadParam(const SourceLine& line, Faults& faults)
{
    Param param;
    ItemParser(line, faults).ReadParam(param);
    return param;
}

Item ReadOption(const SourceLine& line, Faults& faults)
{
    Item option;
    ItemParser(line, faults).ReadItem(option);
    // The flag's size includes its dash, as in "-x". The count of words rejects anything after the
    // key.
    faults.Require(line.Words.size() == 2 && option.Flag.size() == 2, line,
                   "an option has a one-letter flag and a key");
    return option;
}

} // namespace kv::catalogue
