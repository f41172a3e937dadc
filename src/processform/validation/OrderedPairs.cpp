/*
 * Checks a table of parameter pairs in which one value must not exceed the other. The table gives
 * the processes and modes for each row, and CheckOrderedPairs applies the rows that fit the page.
 * Passing a row's pairs to CheckNotGreater reports each broken one separately, and the results are
 * merged into one answer.
 */
#include "processform/validation/OrderedPairs.h"

#include "processform/description/NumberSets.h"
#include "processform/validation/RuleCheck.h"

#include <vector>

namespace kv {

namespace {

// When a pair is compared: at all times, only while both parameters are on, or as soon as the
// lower one is.
enum class When { Always, BothOn, LowerOn };

// These are parameter numbers, not values, and the lower limit may have the higher number: {6, 3}
// means that parameter 6 must not exceed parameter 3.
struct Pair {
    int Lower;
    int Upper;
};

struct PairRule {
    ProcessSet Processes;
    ModeSet Modes;
    When Condition;
    std::vector<Pair> Pairs;
    // Rows that leave this out accept equal values; a row ending in false demands a strictly
    // smaller lower value.
    bool MayBeEqual = true;
};

using enum When;

// clang-format off
const PairRule kPairRules[] = {
    {"15, 74, 170, 175, 1691", kAnyMode, BothOn,  {{2, 3}}},
    {"17",                     "7-20",   Always,  {{1, 2}}},
    {"20, 62, 1771",           kAnyMode, BothOn,  {{4, 5}}},
    {"22",                     "4",      Always,  {{2, 3}}},
    {"26",                     kAnyMode, BothOn,  {{5, 6}}},
    {"27",                     kAnyMode, Always,  {{1, 2}}},
    {"65, 174, 176",           kAnyMode, BothOn,  {{1, 2}}},
    {"66, 178, 424",           kAnyMode, BothOn,  {{3, 4}}},
    {"123",                    "2",      Always,  {{6, 7}, {12, 13}}},
    {"124",                    kAnyMode, Always,  {{6, 7}, {8, 9}, {10, 11}, {12, 13}}},
    {"125",                    kAnyMode, Always,  {{6, 7}, {8, 9}, {10, 11}, {12, 13}, {19, 20}, {21, 22}, {23, 24}}},
    {"126-128",                kAnyMode, Always,  {{4, 5}, {6, 7}, {8, 9}, {15, 16}, {17, 18}, {19, 20}}},
    {"129-131, 136, 137",      kAnyMode, Always,  {{4, 5}, {6, 7}, {8, 9}, {15, 16}}},
    {"132, 133",               kAnyMode, Always,  {{6, 7}, {8, 9}, {10, 11}, {17, 18}}},
    {"134",                    kAnyMode, Always,  {{4, 5}, {6, 7}, {8, 9}, {10, 11}}},
    {"135",                    kAnyMode, Always,  {{4, 5}, {6, 7}, {8, 9}, {10, 11}, {17, 18}, {19, 20}, {21, 22}}},
    {"199",                    "6, 7",   Always,  {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}}},
    {"206, 208, 209, 2061",    "1",      Always,  {{1, 3}}},
    {"206, 208, 209, 2061",    "2-20",   Always,  {{2, 4}}},
    {"304",                    kAnyMode, Always,  {{6, 3}, {7, 4}, {8, 5}, {9, 3}, {10, 4}, {11, 5}}},
    {"423",                    kAnyMode, BothOn,  {{1, 2}, {3, 4}, {6, 7}}},
    {"1541, 1551, 1561",       "2",      Always,  {{2, 4}}, false},
    {"1971",                   "1",      LowerOn, {{1, 2}}},
    {"1985",                   kAnyMode, Always,  {{2, 1}}},
    {"2372",                   kAnyMode, Always,  {{6, 7}}},
};
// clang-format on

bool CheckNotGreater(Page& page, const PairRule& rule, Pair pair)
{
    RuleCheck c(page);
    // For BothOn both sides are asked, for LowerOn only the lower one. Always skips the question.
    const bool due = rule.Condition == Always || (c.On(pair.Lower) && (rule.Condition == LowerOn || c.On(pair.Upper)));
    // A pair without two numbers passes here, since there is nothing to compare.
    if (!due || !c.HasNumber(pair.Lower) || !c.HasNumber(pair.Upper))
        return true;
    const QString lower = page.ParamCaption(pair.Lower);
    const QString& value = page.Param(pair.Lower).Value;
    const QString fault = "Error: More than " + page.ParamCaption(pair.Upper);
    // With 5 as the lower value and 3 as the upper one, 5 <= 3 fails and the box names both
    // captions.
    return c.Error(rule.MayBeEqual ? c.P(pair.Lower) <= c.P(pair.Upper) : c.P(pair.Lower) < c.P(pair.Upper),
                   lower + "=" + value + "\n" + fault, "Message: " + lower + " equals " + value + ". " + fault);
}

} // namespace

bool CheckOrderedPairs(Page& page)
{
    bool passed = true;
    for (const PairRule& rule : kPairRules) {
        // Both sets must match, so process 206 compares parameters 1 and 3 in mode 1, but 2 and 4
        // in mode 2.
        if (!rule.Processes.Contains(page.ProcessNo()) || !rule.Modes.Contains(page.Mode()))
            continue;
        // &= evaluates its right side even after a failure, so later pairs still get their boxes.
        // && would stop at the first.
        for (const Pair pair : rule.Pairs)
            passed &= CheckNotGreater(page, rule, pair);
    }
    return passed;
}

} // namespace kv
