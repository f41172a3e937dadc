/*
 * Draws curves in the breakpoint window, opened from the parameter page, and checks what comes of
 * them in sound. The first test imports a drawn gain curve into a run and measures the rendered
 * level; the second looks at the slowed copy that exists while the curve window is open. The
 * windows open inside one another, so the handler of the inner window is armed before that of the
 * outer, and RunProcess comes last.
 */
#include "editors/breakpoint/window/GraphView.h"
#include "platform/audio/SoundFile.h"
#include "platform/files/Paths.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/basics/Windows.h"
#include "tests/support/sound/Sounds.h"

#include <QLineEdit>

namespace kv::test {
namespace {

using DrawnCurve = ApplicationTest;

TEST_F(DrawnCurve, IsHeardInTheRenderedSound)
{
    constexpr int kRate = 44100;
    constexpr double kLevel = 0.2;
    Engine& engine = App->Engine;
    // A constant level over two seconds: any sample of the result divided by kLevel is the gain
    // applied at that moment.
    const QString sound =
        WriteSound(Scratch.Path("level.wav"), {Frames{2} * kRate, kRate}, [](Frames, int) { return kLevel; });
    engine.Loader.LoadFile(LoadKind::RowSource, sound);

    WhenShown(App->BrkFm, [&] {
        auto& view = Find<GraphView>(App->BrkFm, "PaintBox1");
        const GraphScale scale = engine.GraphEditor.Graph.Scale();
        const auto at = [&](double time, double gain) {
            return view.PixelOf({scale.PlaceOfX(time), scale.PlaceOfY(gain)}).toPoint();
        };
        QTest::mouseClick(&view, Qt::LeftButton, {}, at(0.5, 1));
        QTest::mouseClick(&view, Qt::LeftButton, {}, at(1, 0.5));
        // The point just added at (1, 0.5) is picked up and dragged to (1.5, 3). The press has to
        // hit the same pixel as the click before it.
        QTest::mousePress(&view, Qt::LeftButton, {}, at(1, 0.5));
        QTest::mouseMove(&view, at(1.5, 3));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, at(1.5, 3));

        // Points count from 0 in order of time: 0, 0.5, 1.5 and 2, so 3 is the end point, and its
        // gain becomes 2.
        engine.GraphEditor.Graph.Select(3);
        auto& y = Find<QLineEdit>(App->BrkFm, "CBox2");
        y.selectAll();
        QTest::keyClicks(&y, "2");
        QTest::keyClick(&y, Qt::Key_Return);
        Click(App->BrkFm, "OKBtn");
    });
    WhenShown(App->GenFm3, [&] {
        User.Answers = {Answer::Yes};
        engine.Form.Page.SetValue(1, "0"); // the curve is drawn up from silence
        Click(App->GenFm3, "TVChk1");
        User.Texts = {"IMPORT"};
        Click(App->GenFm3, "GraphBtn");
        Click(App->GenFm3, "OKBtn");
    });
    ASSERT_TRUE(engine.Dispatch.RunProcess(195, 1)) << User.Shown.join('\n').toStdString();

    std::optional<SoundFile> result = SoundFile::Open(engine.Grid.Cell({1, 1}).OutFile);
    std::vector<float> samples(std::size_t{2} * kRate);
    ASSERT_TRUE(result && result->Read(samples));
    // Between points the gain runs in a straight line. At 1.0, halfway from (0.5, 1) to (1.5, 3),
    // it is 2; 1.999 stays just inside the last frame.
    for (const auto& [time, gain] : {std::pair{0.25, 0.5}, {0.5, 1.0}, {1.0, 2.0}, {1.5, 3.0}, {1.999, 2.0}})
        EXPECT_NEAR(samples[std::size_t(time * kRate)] / kLevel, gain, 0.05) << time;
}

class SlowedSound : public ApplicationTest {
protected:
    SlowedSound() : ApplicationTest(Cdp::Double) {}
};

// CDP takes a plain speed for one or two channels only, and none below 0.00383.
TEST_F(SlowedSound, IsHeardWhileACurveIsDrawnOverASoundOfFourChannelsOrOfAFewMilliseconds)
{
    Engine& engine = App->Engine;
    engine.State.Options.Autoplay = false;
    const QString copy = engine.State.Folders.TempDir + "~Z_0.wav";
    for (const auto& [name, channels, frames] :
         {std::tuple{"quad.wav", 4, Frames{16000}}, {"blip.wav", 1, Frames{400}}}) {
        SCOPED_TRACE(name);
        const QString sound = WriteSound(Scratch.Path(name), {frames, 8000, channels, Encoding::Bits16}, Counting);
        ASSERT_TRUE(engine.Loader.LoadFile(LoadKind::RowSource, sound));
        // Filled while the curve window is open, because the copy is gone once the run returns. It
        // stays empty if the copy could not be opened, which the assertion after the run reports.
        std::optional<SoundFormat> heard;
        WhenShown(App->BrkFm, [&] {
            if (const std::optional<SoundFile> slowed = SoundFile::Open(copy))
                heard = slowed->Format();
            Click(App->BrkFm, "CancelBtn");
        });
        WhenShown(App->GenFm3, [&] {
            User.Answers = {Answer::Yes};
            Click(App->GenFm3, "TVChk1");
            User.Texts = {"OPEN"};
            Click(App->GenFm3, "GraphBtn");
            Click(App->GenFm3, "CancelBtn");
        });
        engine.Dispatch.RunProcess(195, 1);

        ASSERT_TRUE(heard) << User.Shown.join('\n').toStdString();
        EXPECT_EQ(heard->Channels, channels);
        // The length is checked against the real programs only. The sounds last 2 and 0.05
        // seconds, so passing ten seconds means slowing them more than 5 and 200 times.
        if (HomeTest::OnRealPrograms()) {
            EXPECT_GT(heard->Seconds(), 10);
        }
        EXPECT_FALSE(FileExists(copy));
    }
}

} // namespace
} // namespace kv::test
