/*
 * Randomizes a page and checks that switched-off parameters, data files and the current parameter
 * stay as they were.
 */
#include "processform/randomize/Randomizer.h"

#include "tests/support/page/PageTest.h"

#include <QSet>

namespace kv::test {
namespace {

using Randomizing = PageTest;

TEST_F(Randomizing, DrawsEachSliderInUseOnItsOwnAndWithinTheLimit)
{
    Open({126, QList<ParamText>{{"OFF", kOptional}, {"FILE", kTimeVarying}} + SameParams(26, kTimeVarying)});
    Page.SetDatafileMode(2, true);
    Randomizer randomizer(Page);
    randomizer.Limited = true;
    randomizer.RandomizeAll();

    QSet<int> positions;
    for (int param = 3; param <= 28; ++param)
        positions << Page.Param(param).Position;
    // The limit leaves positions 50 to 149. One draw shared by all 26 sliders would give a single
    // position, so more than five show separate draws.
    EXPECT_THAT(positions, testing::Each(testing::AllOf(testing::Ge(50), testing::Lt(150))));
    EXPECT_GT(positions.size(), 5);
    EXPECT_FALSE(Page.Param(1).On);
    EXPECT_EQ(Page.Param(2).Value, "1");
    EXPECT_EQ(Page.CurrentParam(), 1);
}

} // namespace
} // namespace kv::test
