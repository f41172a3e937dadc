/*
 * Decides whether the condition of a batch "if" holds. Passes picks the test, using Left alone for
 * files, variables and the error level, and both sides for comparisons, which all go through
 * Compare. Holds then applies the negation in one place, so the tests themselves ignore it.
 */
#include "platform/batch/Conditions.h"

#include "platform/batch/Arithmetic.h"
#include "platform/batch/FileNames.h"
#include "platform/batch/Text.h"

#include <compare>

namespace kv::batch {
namespace {

bool FileExists(const std::string& raw)
{
    const Word word = ReadWord(raw);
    const fs::path path(word.Text);
    // "folder\nul" is the traditional way to ask for a folder.
    if (path.has_parent_path() && SameIgnoringCase(path.filename().native(), "nul"))
        return IsFolder(Locate(path.parent_path()));
    return !Matches(word).empty();
}

/// Whole numbers are compared by value and all else, fractions included, as text in dictionary order.
std::strong_ordering Compare(const Condition& condition)
{
    const std::optional<int32_t> left = ParseInteger(condition.Left);
    const std::optional<int32_t> right = ParseInteger(condition.Right);
    // SameText skips the numbers, so 007 and 7 are equal under Equ but not under SameText.
    if (left && right && condition.What != Condition::Test::SameText)
        return *left <=> *right;
    const std::strong_ordering order = Lower(condition.Left) <=> Lower(condition.Right);
    // Case matters just as a tie-break between texts that are otherwise equal. The sides are
    // swapped there to put small letters first: "a" comes before "A", although its code is higher.
    return std::is_neq(order) || condition.IgnoreCase ? order : condition.Right <=> condition.Left;
}

bool Passes(const Condition& condition, const Variables& variables, int errorLevel)
{
    using enum Condition::Test;
    switch (condition.What) {
    case Exist:
        return FileExists(condition.Left);
    case Defined:
        return variables.Find(condition.Left).has_value();
    case ErrorLevel:
        // A level of 1 also holds for 2 and above. Text that is no number asks for the highest
        // level there is.
        return errorLevel >= ParseInteger(condition.Left).value_or(INT32_MAX);
    case SameText:
    case Equ:
        return std::is_eq(Compare(condition));
    case Neq:
        return std::is_neq(Compare(condition));
    case Lss:
        return std::is_lt(Compare(condition));
    case Leq:
        return std::is_lteq(Compare(condition));
    case Gtr:
        return std::is_gt(Compare(condition));
    case Geq:
        return std::is_gteq(Compare(condition));
    }
    return false;
}

} // namespace

bool Holds(const Condition& condition, const Variables& variables, int errorLevel)
{
    // Unequal flags mean true: a passed test without negation, or a failed one with it.
    return Passes(condition, variables, errorLevel) != condition.Negated;
}

} // namespace kv::batch
