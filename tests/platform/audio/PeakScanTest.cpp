/*
 * Scans a stereo sound that is silent but for one sample on each side, in three encodings, and
 * asks for the peaks of time spans. The same PeakScan serves all rounds, so results left from an
 * earlier file would show.
 */
#include "platform/audio/PeakScan.h"
#include "tests/support/basics/Basics.h"
#include "tests/support/sound/Sounds.h"

#include <QTest>

namespace kv::test {
namespace {

TEST(PeakScan, MissesNoSingleSampleAndKeepsTheSidesApart)
{
    const ScratchFolder scratch;
    PeakScan scan;
    for (const Encoding encoding : {Encoding::Bits16, Encoding::Bits24, Encoding::Float}) {
        const QString path =
            WriteSound(scratch.Path("clicks.wav"), {80'001, 8000, 2, encoding}, [](Frames frame, int channel) {
                // At 8000 Hz the left click falls at 12345 / 8000 = 1.543 s, the right one at 10
                // s, on the very last frame.
                return frame == 12'345 && channel == 0 ? -0.75 : frame == 80'000 && channel == 1 ? 0.5 : 0;
            });
        scan.Start(path);
        scan.Start(path); // Interrupts the first scan.
        ASSERT_TRUE(QTest::qWaitFor([&] { return scan.IsComplete(); }, 60'000));

        // Peaks are magnitudes, so -0.75 reads as 0.75.
        EXPECT_NEAR(scan.Between(1.5, 1.6).Left, 0.75, 1e-3);
        EXPECT_EQ(scan.Between(0, 9.9).Right, 0);
        EXPECT_NEAR(scan.Between(9.9, 99).Right, 0.5, 1e-3);
        EXPECT_EQ(scan.Between(1.6, 99).Left, 0);
    }
}

} // namespace
} // namespace kv::test
