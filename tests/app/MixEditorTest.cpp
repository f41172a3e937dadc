#include "platform/audio/SoundFile.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QLineEdit>
#include <QListWidget>

namespace kv::test {
namespace {

using MixEditor = ApplicationTest;

constexpr int kRate = 8000;
constexpr Frames kSoundLength = 2000; // a quarter of a second

QString SteadySound(const QString& path, double value)
{
    return WriteSound(path, {kSoundLength, kRate, 1, Encoding::Float}, [value](Frames, int) { return value; });
}

void Type(QWidget& window, const QString& name, const QString& text)
{
    auto& edit = Find<QLineEdit>(window, name);
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

struct Placing {
    QString Minutes;
    QString Seconds;
    QString Level;
    QString Pan;
};

void Place(TMixFm& window, const Placing& placing)
{
    Type(window, "MinEd", placing.Minutes);
    Type(window, "ScrEd3", placing.Seconds);
    Type(window, "ScrEd4", placing.Level);
    Type(window, "ScrEd5", placing.Pan);
    Click(window, "AddBtn");
}

/// The left and right samples of a stereo sound at `seconds`.
std::pair<float, float> StereoAt(SoundFile& sound, double seconds)
{
    std::array<float, 2> frame{};
    sound.Seek(sound.Format().ToFrames(seconds));
    sound.Read(frame);
    return {frame[0], frame[1]};
}

TEST_F(MixEditor, PlacesEachSoundAtItsTimeLevelAndPan)
{
    // The mix program reads no name with a blank, and these sounds and the temporary folder both have one.
    const QString folder = Scratch.Folder("mix sounds");
    const QString right = SteadySound(folder + "right.wav", 0.2);
    const QString left = SteadySound(folder + "left.wav", 0.1);
    const QString centre = SteadySound(folder + "centre.wav", 0.3);
    App->Engine.Opener.RouteOpenedFile(right);

    TMixFm& window = App->MixFm;
    WhenShown(window, [&] {
        ASSERT_EQ(Find<QListWidget>(window, "PoolList").count(), 1);
        Place(window, {"0", "0", "1", "1"});
        User.Paths << left;
        Click(window, "AddSfBtn");
        Place(window, {"0", "1", "0.5", "-1"});
        User.Paths << centre;
        Click(window, "AddSfBtn");
        Place(window, {"0", ".5", "0.8", "0"});
        EXPECT_EQ(Find<QListWidget>(window, "Mixlist").count(), 3);
        EXPECT_EQ(Find<QLabel>(window, "MixlenLbl").text(), "0:1.250");
        Click(window, "OKBtn");
    });
    // Further sounds are added in the mix editor, not as secondary inputs.
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::Mix, 1);

    const QString report = LinesOf(App->Engine.State.Folders.BatDir + "CDPRPT.txt").join('\n');
    auto mix = SoundFile::Open(App->Engine.Grid.Cell({1, 1}).OutFile);
    // The sounds outside the temporary folder were copied into it, since their folder has a blank.
    EXPECT_THAT(LinesOf(App->Engine.State.Folders.TempDir + "~A_1.mix").join('\n').toStdString(),
                testing::Not(testing::HasSubstr("mix sounds")));
    ASSERT_TRUE(mix) << report.toStdString() << User.Shown.join('\n').toStdString();
    ASSERT_EQ(mix->Format().Channels, 2);
    EXPECT_NEAR(mix->Format().Seconds(), 1.25, 0.01);

    const float centred = 0.3F * 0.8F * std::sqrt(0.5F);
    const struct {
        double Seconds;
        float Left;
        float Right;
    } expected[] = {{0.1, 0, 0.2F}, {0.3, 0, 0}, {0.6, centred, centred}, {1.1, 0.05F, 0}};
    for (const auto& [seconds, leftLevel, rightLevel] : expected) {
        const auto [heardLeft, heardRight] = StereoAt(*mix, seconds);
        EXPECT_NEAR(heardLeft, leftLevel, 0.002) << "at " << seconds;
        EXPECT_NEAR(heardRight, rightLevel, 0.002) << "at " << seconds;
    }
}

} // namespace
} // namespace kv::test
