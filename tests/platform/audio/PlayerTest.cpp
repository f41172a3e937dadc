#include "platform/audio/Player.h"
#include "platform/audio/OutputDevices.h"
#include "tests/support/basics/Basics.h"
#include "tests/support/sound/FakeSpeakers.h"
#include "tests/support/sound/Sounds.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <numbers>

namespace kv::test {
namespace {

using testing::ElementsAre;

// Gives each test a fresh player with its own speakers and folder, and gathers both endings of
// playback, finished or failed, in one list so that their number and order can be checked.
class PlayerTest : public testing::Test {
protected:
    PlayerTest()
    {
        QObject::connect(&Player, &Player::Finished, [this] { Events << "finished"; });
        QObject::connect(&Player, &Player::Failed, [this](const PlayProblem& problem) { Events << problem.Detail; });
    }

    void Play(const SoundShape& shape, const Signal& signal, const Course& course = {})
    {
        ASSERT_TRUE(Player.Load(WriteSound(Path, shape, signal)));
        Player.SetCourse(course);
        ASSERT_TRUE(Player.Start({}));
    }

    std::vector<Frames> Hear(size_t frames) { return CountedFrames(Speakers.Listen(frames)); }

    ScratchFolder Scratch;
    const QString Path = Scratch.Path("sound é.wav");
    // Has to be declared before Player, which is built on it and must be destroyed first.
    FakeSpeakers Speakers;
    // The type is written with its namespace because the member of the same name hides it.
    kv::Player Player{Speakers};
    QStringList Events;
};

TEST_F(PlayerTest, LoopsToTheSampleWithoutAGap)
{
    // The first pass gives 333 frames and each full loop 333 - 101 = 232, so 800 frames end 3 into
    // the next round, at 104.
    Play({.Length = 1000}, Counting, {.End = 333, .LoopStart = 101});
    // Rendered in one piece, so that a silent frame would show.
    EXPECT_EQ(CountedFrames(Speakers.Render(800)), Stretches({{0, 333}, {101, 333}, {101, 333}, {101, 104}}));

    Player.Seek(990);
    EXPECT_EQ(Hear(12), Stretches({{990, 1000}, {101, 103}})) << "past the loop, it turns at the end of the sound";

    Player.Seek(5);
    // The loop changes during playback and now holds frame 7 alone, which therefore repeats.
    Player.SetCourse({.End = 8, .LoopStart = 7});
    EXPECT_EQ(Hear(5), (std::vector<Frames>{5, 6, 7, 7, 7})) << "nothing read ahead for the old loop is heard";
}

TEST_F(PlayerTest, PlaysACourseToItsLastSampleAndLetsGoOfTheDevice)
{
    Play({.Length = 20'000}, Counting, {.End = 12'345});
    // More is asked for than the course holds, so it must end by itself at frame 12345.
    EXPECT_EQ(Hear(20'000), Stretches({{0, 12'345}}));
    EXPECT_THAT(Events, ElementsAre("finished"));
    EXPECT_FALSE(Speakers.InUse());
}

TEST_F(PlayerTest, TellsWhatIsHeardAndGoesOnFromWhatWasGiven)
{
    // 80 frames of latency at 8000 Hz; the stream moves in blocks of 40 frames.
    Speakers.Latency = 0.01;
    Play({.Length = 20'000}, Counting);
    EXPECT_EQ(Player.Position(), 0) << "nothing has come out yet";
    Speakers.Render(400);
    // Of the 400 frames given, the last 80 are still on their way: 400 - 80 = 320.
    EXPECT_EQ(Player.Position(), 320);

    Player.Stop();
    // Once stopped, the position moves to the end of what was given, and the next start goes on
    // from there.
    EXPECT_EQ(Player.Position(), 400);
    ASSERT_TRUE(Player.Start({}));
    EXPECT_EQ(Hear(3), (std::vector<Frames>{400, 401, 402})) << "nothing is played twice";
}

TEST_F(PlayerTest, PlaysEveryFormatAtItsPitchAndLevel)
{
    struct Case {
        SoundShape Shape;
        int DeviceRate;
        double Level;
    };
    // Each sound lasts 0.1 s. The channels share two sides, so a lone channel at 0.5 is divided by
    // the number on its side: 0.5 / 2 = 0.25 for 4 channels, 0.5 / 8 = 0.0625 for 16.
    const Case cases[] = {
        {{800, 8000, 1, Encoding::Bits16}, 48'000, 0.5},
        {{4410, 44'100, 2, Encoding::Bits24}, 48'000, 0.5},
        {{9600, 96'000, 4, Encoding::Bits32}, 96'000, 0.25},
        {{19'200, 192'000, 16, Encoding::Float}, 44'100, 0.0625},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Shape.SampleRate);
        const auto tone = [](double seconds) { return std::cos(2 * std::numbers::pi * 997 * seconds + 0.1); };
        Speakers.SampleRate = test.DeviceRate;
        // Only the last channel sounds, and is heard on the right.
        Play(test.Shape, [&](Frames frame, int channel) {
            return channel == test.Shape.Channels - 1 ? 0.5 * tone(double(frame) / test.Shape.SampleRate) : 0;
        });

        // A twentieth of a second is half the sound, so its end stays out of the comparison.
        const std::vector<float> heard = Speakers.Render(size_t(test.DeviceRate / 20));
        double worst = 0;
        // The first 500 frames are not compared. Samples alternate left and right, which puts the
        // right side at 2 * frame + 1.
        for (size_t frame = 500; frame < heard.size() / 2; ++frame)
            worst =
                std::max(worst, std::abs(heard[2 * frame + 1] - test.Level * tone(double(frame) / test.DeviceRate)));
        EXPECT_LT(worst, 1e-4);
    }
}

TEST_F(PlayerTest, StopsAndSaysWhyWhenTheFileOrTheDeviceGoes)
{
    // Play writes the file anew each round, which undoes the first two mishaps. Nothing plugs the
    // speakers in again, so that one must stay last.
    const std::pair<std::function<void()>, const char*> mishaps[] = {
        {[&] { QFile::resize(Path, 1000); }, "cut short"},
        {[&] { QFile::remove(Path); }, "removed"},
        {[&] { Speakers.Plugged = false; }, "has stopped"},
    };
    for (const auto& [mishap, reason] : mishaps) {
        Events.clear();
        // Looping over the whole sound keeps it from finishing by itself; only the mishap can end
        // the wait below.
        Play({.Length = 20'000}, Counting, {.LoopStart = 0});
        mishap();
        while (Player.IsPlaying()) {
            Speakers.Listen(4000);
            QTest::qWait(1);
        }
        // Exactly one event may arrive, so a failure must not also report "finished".
        EXPECT_THAT(Events, ElementsAre(Holds(reason)));
    }
    EXPECT_FALSE(Player.Start({}));
    EXPECT_FALSE(Player.Load(Scratch.Write("text.wav", "not a sound")));
}

TEST(OutputDevices, AreFoundByNameOrByTheirLineInTheListOfCdp)
{
    const QStringList names{"USB Audio: 2 (hw:1,0)", "pulse", "default", "8 Track"};
    const std::pair<const char*, int> cases[] = {{"default", 2}, {"12 pulse", 1}, {"3 USB Audio", 0},
                                                 {"8 Track", 3}, {"gone", -1},    {" ", -1}};
    for (const auto& [setting, index] : cases)
        EXPECT_EQ(FindOutputDevice(names, setting), index) << setting;
}

} // namespace
} // namespace kv::test
