/*
 * Looks items up by key and derives the display texts of a process from its own data. Numbers
 * count from 1, so callers take 0 as "not found" and subtract 1 to index.
 */
#include "catalogue/generator/Catalogue.h"

#include <algorithm>

namespace kv::catalogue {

namespace {

template <typename Items>
int NumberOf(const Items& items, const QString& key)
{
    const auto found = std::ranges::find(items, key, &Item::Key);
    return found == items.end() ? 0 : int(found - items.begin()) + 1;
}

} // namespace

bool Param::TakesValue() const
{
    return Kind == ParamKind::Number || Kind == ParamKind::NumberOrBreakpoints || Kind == ParamKind::NumberOrColumn ||
           Kind == ParamKind::NumberOrTable || Kind == ParamKind::NumberOrPairs;
}

QString Process::Title() const
{
    // Only the first colon splits: "Blur: a&verage: soft" becomes "Average: soft".
    QString title = Caption.contains(':') ? Caption.section(':', 1).trimmed() : Caption;
    title.remove('&');
    return title.left(1).toUpper() + title.mid(1);
}

int Process::ParamNumber(const QString& key) const
{
    return NumberOf(Params, key);
}

int Process::OptionNumber(const QString& key) const
{
    return NumberOf(Options, key);
}

QString Process::Synopsis(const Mode& mode) const
{
    QStringList words = Command + QStringList{mode.Words};
    for (const QString& key : mode.Items) {
        if (const int number = ParamNumber(key)) {
            const Param& param = Params[number - 1];
            const QString word = param.Flag + param.Name().replace(' ', '_');
            words << (param.Optional ? "(" + word + ")" : word);
        } else {
            // A key that is no parameter has to be an option here, as an unknown one would give
            // index -1; CheckPage demands a match for each item of a mode.
            words << "(" + Options[OptionNumber(key) - 1].Flag + ")";
        }
    }
    return words.join(' ').simplified();
}

} // namespace kv::catalogue
