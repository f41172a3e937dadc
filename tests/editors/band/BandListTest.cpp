/*
 * Fills a BandList, saves it, and checks that the .SPL twin is written along with the .bnd file
 * and made again when it is gone.
 */
#include "editors/band/list/BandList.h"

#include "platform/files/FileOperations.h"
#include "platform/files/TextFile.h"
#include "tests/support/basics/Basics.h"

namespace kv::test {
namespace {

using testing::ElementsAre;

TEST(BandList, SavesBothFormsAndRebuildsAMissingTwin)
{
    const ScratchFolder scratch;
    ScriptedDialogs user;
    BandList bands(user);
    bands.Add({.Low = "100", .High = "200", .Initial = "0.5", .Superimposed = true});
    bands.Add({"800", "12000.5", BandAmplitude::Vary, "0.125", "2", true, true, "50", true});
    bands.Insert({.Low = "300", .High = "400", .Amplitude = BandAmplitude::Zero}, 1);
    // This band lacks two entries: each brings its own message, and the band stays out of the
    // list.
    bands.Add({.Low = "900"});
    EXPECT_THAT(user.Shown, ElementsAre("Upper freq. missing", "Amplitude: initial multiplier missing"));
    EXPECT_EQ(bands.Lines().first(), "100    200    0.5                S");

    // The first name is refused for its extension; the second, without one, gives both bands.bnd
    // and bands.SPL.
    user.Paths = {scratch.Path("bands.SPL"), scratch.Path("bands")};
    EXPECT_FALSE(bands.SaveAs());
    ASSERT_TRUE(bands.SaveAs());
    const QStringList twin = LinesOf(scratch.Path("bands.SPL"));
    EXPECT_THAT(twin, ElementsAre("100    200    1000   0.5             ", "300    400    1000   0",
                                  "800    12000.5 1111   0.125 2    +50   "));

    EraseFile(scratch.Path("bands.SPL"));
    // Never saved, so the rebuilt twin equals the old one only if Open replaces the list.
    bands.Add({.Low = "1", .High = "2", .Initial = "3"});
    user.Paths = {scratch.Path("bands.bnd")};
    bands.Open();
    ASSERT_TRUE(bands.Save());
    EXPECT_EQ(LinesOf(scratch.Path("bands.SPL")), twin);
}

} // namespace
} // namespace kv::test
