/*
 * Holds the table of processes that can stand in for one another and finds the family of a given
 * process. The lookup walks the table from the top, so the order of the rows decides where a
 * process appears twice.
 */
#include "processform/variants/VariantFamilies.h"

#include <algorithm>

namespace kv {

namespace {

// The order of the arguments matters: the first number gets the standard caption and the first
// button.
VariantFamily WithScatteredOutput(int standard, int scattered)
{
    return {{standard, "Standard output"}, {scattered, "Multi-chan scattered output"}};
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. No family here has more members than kMostVariants, which is 3; a longer one would break
// that bound.
const QList<VariantFamily>& VariantFamilies()
{
    // A process that stands in two families belongs to the first.
    static const QList<VariantFamily> kFamilies{
        {{12, "Transpose (part of) spectrum"}, {470, "Transpose"}, {4611, "Timestretch+Speed"}},
        {{24, "Sustain with tuning options"}, {54, "Sustain: original version"}},
        {{32, "Suppress prominent partials"}, {464, "Suppress partials in freq. band"}},
        {{40, "Shift frequencies"}, {4674, "Shift/respace with formants"}},
        {{109, "Reverse groups of cyclces"}, {1091, "Alternative version"}},
        WithScatteredOutput(119, 1193),
        WithScatteredOutput(122, 1223),
        WithScatteredOutput(1622, 1621),
        WithScatteredOutput(162, 1621),
        WithScatteredOutput(1982, 1983),
        WithScatteredOutput(2012, 2017),
        {{126, "Decorate"}, {127, "PreDecor"}, {128, "PostDecor"}},
        {{129, "Ornate"}, {130, "PreOrnate"}, {131, "PostOrnate"}},
        {{132, "Motifs"}, {133, "HmcMotifs"}},
        {{136, "TMotifs"}, {137, "THmcMotifs"}},
        {{172, "Use weighted mixes"}, {173, "Use zero-crossings"}},
        {{206, "Cut at given times"}, {208, "Cut at nearest zero-crossings"}},
        {{212, "Insert silence"}, {2121, "Prefix silence"}, {2124, "Add silence at end"}},
        {{4631, "Fold or invert spectrum"}, {463, "Alternative method"}},
        {{2778, "Segments by envelope"}, {2779, "Segments by cut-times"}},
        {{4221, "Exaggerate pitch contour"}, {4676, "Alterntive method"}},
        {{4241, "Invert pitch contour"}, {4675, "Alterntive method"}},
        {{4251, "Quantize pitch contour"}, {4677, "Alterntive method"}},
        {{4261, "Randomize pitch contour"}, {4678, "Alternative method"}},
        {{4271, "Fixed transposition"}, {4701, "Alternative method"}},
    };
    return kFamilies;
}

// Process 1621 stands in two rows and gets the earlier family, 1622 with 1621. Process 162 still
// finds its own row, which offers 1621 as the sibling, so moving these rows would change what 1621
// gets.
VariantFamily FamilyOfProcess(int processNo)
{
    for (const VariantFamily& family : VariantFamilies()) {
        if (std::ranges::count(family, processNo, &ProcessVariant::ProcessNo) > 0)
            return family;
    }
    return {};
}

} // namespace kv
