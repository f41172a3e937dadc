/*
 * Works the mix editor through its buttons and fields and checks the mixfiles it writes, the
 * commands it sends and the sound that results. A test arms a handler with WhenShown, which places
 * sounds or opens a mixfile, and then starts the process that opens the window. Some processes mix
 * into a grid cell once the window closes; with MixMixfile the window makes the sound itself,
 * beside the mixfile, and stays open until ExitBtn. Paths and answers for dialogs must be queued
 * in User before the click that asks for them.
 */
#include "editors/mix/list/MixList.h"
#include "editors/mix/list/MixText.h"
#include "platform/audio/SoundFile.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "processform/description/ProcessDescription.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace kv::test {
namespace {

using MixEditor = ApplicationTest;

constexpr int kRate = 8000;
constexpr Frames kSoundLength = 2000; // a quarter of a second

// Holds one value throughout, so a sample of the mix shows directly which sounds play there and at
// what level and pan. Float encoding keeps the value from being rounded to an integer step.
QString SteadySound(const QString& path, double value)
{
    return WriteSound(path, {kSoundLength, kRate, 1, Encoding::Float}, [value](Frames, int) { return value; });
}

// Replaces what the edit held: without selectAll the keys would be added to the old text. Use it
// for fields that already carry a default or the last value.
void Type(QWidget& window, const QString& name, const QString& text)
{
    auto& edit = Find<QLineEdit>(window, name);
    edit.selectAll();
    QTest::keyClicks(&edit, text);
}

// What is typed into the fields of one mix line, kept as text so that forms such as ".5" go
// through the window's own reading. Pan runs from -1 for left to 1 for right.
struct Placing {
    QString Minutes;
    QString Seconds;
    QString Level;
    QString Pan;
};

// AddBtn comes last because it takes the values standing in the fields. It places the sound the
// window has at hand, so two calls in a row, with no AddSfBtn between them, place the same sound
// twice.
void Place(TMixFm& window, const Placing& placing)
{
    Type(window, "MinEd", placing.Minutes);
    Type(window, "ScrEd3", placing.Seconds);
    Type(window, "ScrEd4", placing.Level);
    Type(window, "ScrEd5", placing.Pan);
    Click(window, "AddBtn");
}

// Copies the rows of the multichannel list in order, the first being the number of output channels
// and the rest the mix lines.
QStringList MchLines(TMixFm& window)
{
    QStringList lines;
    auto& list = Find<QListWidget>(window, "MchList");
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->text();
    return lines;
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
        // Queued just before the click that asks for a file. The added sound is then the one at
        // hand, and the next Place applies to it.
        User.Paths << left;
        Click(window, "AddSfBtn");
        Place(window, {"0", "1", "0.5", "-1"});
        User.Paths << centre;
        Click(window, "AddSfBtn");
        Place(window, {"0", ".5", "0.8", "0"});
        EXPECT_EQ(Find<QListWidget>(window, "Mixlist").count(), 3);
        // The last sound starts at 1 second and lasts 0.25, which gives 1.250. The order of adding
        // does not matter: the sound added third starts at 0.5.
        EXPECT_EQ(Find<QLabel>(window, "MixlenLbl").text(), "0:1.250");
        Click(window, "OKBtn");
    });
    // Further sounds are added in the mix editor, not as secondary inputs.
    App->Engine.State.Process.InputsChosen = true;
    // The window opens inside this call, so the handler above must already be armed. The mix
    // exists in cell {1, 1} once it returns.
    App->Engine.Dispatch.RunProcess(process::Mix, 1);

    const QString report = LinesOf(App->Engine.State.Folders.RunFilesDir() + "CDPRPT.txt").join('\n');
    auto mix = SoundFile::Open(App->Engine.Grid.Cell({1, 1}).OutFile);
    // The sounds outside the temporary folder were copied into it, since their folder has a blank.
    EXPECT_THAT(LinesOf(App->Engine.State.Folders.TempDir + "~A_1.mix").join('\n').toStdString(),
                testing::Not(testing::HasSubstr("mix sounds")));
    ASSERT_TRUE(mix) << report.toStdString() << User.Shown.join('\n').toStdString();
    ASSERT_EQ(mix->Format().Channels, 2);
    EXPECT_NEAR(mix->Format().Seconds(), 1.25, 0.01);

    // A sound panned to the centre goes to both sides at the square root of a half, which keeps
    // its power: 0.3 * 0.8 * 0.7071 is about 0.170.
    const float centred = 0.3F * 0.8F * std::sqrt(0.5F);
    // One moment within each sound and one in a gap. Right plays from 0 to 0.25, centre from 0.5
    // to 0.75 and left from 1 to 1.25, so 0.3 is silent, and at 1.1 the left side holds 0.1 * 0.5
    // = 0.05.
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

TEST_F(MixEditor, AMixfileSavedWithTheSoundsOfTheGridStillMixesAfterARestart)
{
    App->Engine.Opener.RouteOpenedFile(SteadySound(Scratch.Path("steady.wav"), 0.25));
    const QString mixfile = Scratch.Folder("mixes") + "kept.mix";
    WhenShown(App->MixFm, [&] {
        Place(App->MixFm, {"0", "0", "1", "0"});
        Place(App->MixFm, {"0", ".5", "0.5", "0"});
        User.Paths << mixfile;
        // Yes keeps the grid's sound together with the mixfile. The saved lines then name no file
        // in the temporary folder, whose sounds are erased at the next start.
        User.Answers = {Answer::Yes};
        Click(App->MixFm, "SaveMixAs1");
        Click(App->MixFm, "CancelBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::Mix, 1);
    EXPECT_THAT(User.Shown.join('\n'), Holds("erased when the program starts again:\n   ~A_0.wav\n"));
    for (const QString& line : LinesOf(mixfile))
        EXPECT_THAT(line, testing::Not(Holds(App->Engine.State.Folders.TempDir)));

    Restart();
    // A different sound fills the grid after the restart, so the mix can succeed only if the
    // mixfile names a sound that outlived the first session.
    App->Engine.Opener.RouteOpenedFile(SteadySound(Scratch.Path("other.wav"), 0.1));
    WhenShown(App->MixFm, [&] {
        User.Paths << mixfile;
        Click(App->MixFm, "MixOpenBtn");
        Type(App->MixFm, "OutfEd", "mixed");
        Click(App->MixFm, "OKBtn");
        Click(App->MixFm, "ExitBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixMixfile, 1);
    const std::optional<SoundFile> mix = SoundFile::Open(FolderOf(mixfile) + "mixed.wav");
    ASSERT_TRUE(mix) << User.Shown.join('\n').toStdString();
    // The second placing starts at 0.5 and the sound lasts 0.25, so a whole mix is 0.75 long.
    EXPECT_NEAR(mix->Format().Seconds(), 0.75, 0.01);
}

// Gives the tests a mixfile of two steady sounds, 0 and 0.5 seconds in, and a record of the
// commands sent. The tests name their results in OutfEd and find them in the mixfile's folder.
class MixfileProcesses : public ApplicationTest {
protected:
    MixfileProcesses() : ApplicationTest(Cdp::Double) {}

    void SetUp() override
    {
        // First, since the lines after it need the running application.
        ApplicationTest::SetUp();
        const QString sounds = Scratch.Folder("sounds");
        First = SteadySound(sounds + "first.wav", 0.1);
        Second = SteadySound(sounds + "second.wav", 0.2);
        ASSERT_TRUE(WriteLines(Mixfile, {"; two sounds", First + " 0 1 1", Second + " 0.5 1 0.5 -1"}));
        App->Engine.Opener.RouteOpenedFile(First);
        // Throws away the commands sent while the sound was opened, so that a test's first
        // TakeCommands returns only its own.
        TakeCommands();
    }

    QString First;
    QString Second;
    // Initialised after the base class that holds Scratch, and so ready when SetUp writes the
    // file.
    const QString Mixfile = Scratch.Folder("mixes") + "two.mix";
};

TEST_F(MixfileProcesses, AProcessRunsInTheWindowAndMixStillReturnsAfterASecondOne)
{
    TMixFm& window = App->MixFm;
    // Armed before the mix window's handler, because Shuffle1 opens this window from inside it.
    WhenShown(App->GenFm3, [&] { Click(App->GenFm3, "OKBtn"); });
    WhenShown(window, [&] {
        User.Paths << Mixfile;
        Click(window, "MixOpenBtn");
        // Three rows for two sounds: the comment line of the mixfile has a row too.
        ASSERT_EQ(Find<QListWidget>(window, "SfilesList").count(), 3);
        const QString title = window.windowTitle();
        Click(window, "Shuffle1");
        EXPECT_THAT(window.windowTitle(), Holds("SHUFFLE MIX"));
        Type(window, "OutfEd", "shuffled");
        User.Answers = {Answer::Yes}; // to loading the result over the list
        Click(window, "OKBtn");
        // The program is given a scratch copy, ~mixinput.mix, and not the user's mixfile, and
        // writes its result under the name in OutfEd.
        EXPECT_THAT(TakeCommands(), testing::ElementsAre(Holds("submix shuffle 1 ~mixinput.mix")));
        EXPECT_EQ(Find<QLineEdit>(window, "InfEd").text(), FolderOf(Mixfile) + "shuffled.mix")
            << Find<QPlainTextEdit>(window, "TextMemo").toPlainText().toStdString();
        EXPECT_EQ(Find<QPushButton>(window, "OKBtn").text(), "MIX");
        EXPECT_EQ(window.windowTitle(), title);

        // A second process chosen while the first is still waiting for its run.
        Click(window, "Atten1");
        Click(window, "Shuffle1");
        // One cancel has to clear both choices. If it went back to the waiting Atten1, the next
        // OKBtn would run that process, and no mix command would follow.
        Click(window, "CancelProcess1");
        Click(window, "OKBtn");
    });
    // With MixFromMixfile the mix is made after OKBtn closes the window, and lands in the grid, so
    // both the command and the sound are checked after the run.
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixFromMixfile, 1);

    EXPECT_THAT(TakeCommands(), testing::Contains(Holds("submix mix")));
    EXPECT_TRUE(FileExists(App->Engine.Grid.Cell({1, 1}).OutFile)) << User.Shown.join('\n').toStdString();
}

TEST_F(MixfileProcesses, AMixfileOpenedInTheWindowIsMixedByTheMixProgram)
{
    TMixFm& window = App->MixFm;
    WhenShown(window, [&] {
        User.Paths << Mixfile;
        Click(window, "MixOpenBtn");
        Type(window, "OutfEd", "mixed");
        Find<QSlider>(window, "MixScr").setValue(50);
        Click(window, "OKBtn");
        EXPECT_THAT(TakeCommands(), testing::ElementsAre(Holds("submix mix ~mixinput.mix")));
        EXPECT_TRUE(FileExists(FolderOf(Mixfile) + "mixed.wav"));
        Click(window, "ExitBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixMixfile, 1);
    // The sound was made while the window was open, so leaving by ExitBtn must not start a second
    // mix.
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());
}

TEST_F(MixfileProcesses, MixAfterAMixfileProcessRunsTheMixProgram)
{
    TMixFm& window = App->MixFm;
    WhenShown(window, [&] {
        User.Paths << Mixfile;
        Click(window, "MixOpenBtn");
        // Once with the process run and once with its parameter window cancelled. Either way OKBtn
        // must be back to mixing afterwards.
        for (const bool ran : {true, false}) {
            WhenShown(App->GenFm3, [&] { Click(App->GenFm3, ran ? "OKBtn" : "CancelBtn"); });
            Click(window, "Shuffle1");
            Type(window, "OutfEd", ran ? "shuffled" : "unshuffled");
            User.Answers = {Answer::No}; // to loading the result
            Click(window, "OKBtn");
            EXPECT_EQ(Find<QPushButton>(window, "OKBtn").text(), "MIX");

            // A new name for each pass, since the file left by the first would let the second pass
            // without mixing anything.
            const QString mixed = ran ? "mixed" : "mixed again";
            Type(window, "OutfEd", mixed);
            // Drops whatever the step before sent, so that the next check sees the mix command
            // alone.
            TakeCommands();
            Click(window, "OKBtn");
            EXPECT_THAT(TakeCommands(), testing::ElementsAre(Holds("submix mix ~mixinput.mix")));
            EXPECT_TRUE(FileExists(FolderOf(Mixfile) + mixed + ".wav"));
        }
        Click(window, "ExitBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixMixfile, 1);
}

TEST_F(MixfileProcesses, ASoundWithABlankInItsNameIsSavedWithAWarningAndReadBackWhole)
{
    const QString spaced = SteadySound(Scratch.Folder("my sounds") + "soft voice.wav", 0.1);
    ASSERT_TRUE(WriteLines(Mixfile, {spaced + " 0 1 1", Second + " 0.5 1 0.5 -1"}));
    TMixFm& window = App->MixFm;
    WhenShown(window, [&] {
        User.Paths << Mixfile;
        Click(window, "MixOpenBtn");
        // Fetched as a reference to the live list. Two rows show that the blank in the first name
        // did not split its line into more fields or lose the sound.
        const auto& sounds = Find<QListWidget>(window, "SfilesList");
        ASSERT_EQ(sounds.count(), 2);
        // Shown by its name, with the whole path as its tip.
        EXPECT_EQ(std::pair(sounds.item(0)->text(), sounds.item(0)->toolTip()),
                  std::pair(FileNameOnly(spaced), spaced));

        // Cleared so that the one message expected below is the warning given on saving, and not
        // something said when the mixfile was opened.
        User.Shown.clear();
        User.Paths << FolderOf(Mixfile) + "again";
        Click(window, "SaveMixAs1");
        EXPECT_THAT(User.Shown, testing::ElementsAre(Holds("GAP IN SOUNDFILE NAME OR FOLDER-NAME!")));
        EXPECT_THAT(User.Shown.join('\n').toStdString(), testing::HasSubstr("soft voice.wav"));
        Click(window, "ExitBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixMixfile, 1);
}

TEST_F(MixfileProcesses, AMixfileThatCannotBeSavedLeavesTheWindowOnItsOwnFile)
{
    TMixFm& window = App->MixFm;
    const QString locked = Scratch.Folder("locked");
    WhenShown(window, [&] {
        User.Paths << Mixfile;
        Click(window, "MixOpenBtn");
        {
            // The guard covers just the attempt to save. Its block ends before the folder is
            // listed at the end of the test.
            const UnwritableFolder unwritable(locked);
            User.Paths << locked + "copy";
            Click(window, "SaveMixAs1");
        }
        // The message gives the name that would have been written: the path chosen was "copy", and
        // the extension was added to it.
        EXPECT_THAT(User.Shown.last(), Holds(locked + "copy.mix"));
        // Had the window moved on to the name that failed, later saves and results would go by a
        // file that does not exist.
        EXPECT_EQ(Find<QLineEdit>(window, "InfEd").text(), Mixfile);
        Click(window, "ExitBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixMixfile, 1);
    EXPECT_TRUE(FileNamesIn(locked).isEmpty());
}

TEST_F(MixfileProcesses, ALevelTestLeavesItsScratchMixfileOutOfSaving)
{
    TMixFm& window = App->MixFm;
    WhenShown(App->GenFm3, [&] { Click(App->GenFm3, "OKBtn"); });
    WhenShown(window, [&] {
        Place(window, {"0", "0", "1", "0"});
        // The list has not been saved, so the level test asks first, and Yes lets it run. The
        // second answer is there in case of a further question about the list.
        User.Answers = {Answer::Yes, Answer::No}; // test the level, of a list not saved
        Click(window, "Level1");
        EXPECT_THAT(TakeCommands(), testing::ElementsAre(Holds("submix getlevel 1 ~mixinput.mix")));
        const auto& report = Find<QPlainTextEdit>(window, "TextMemo");
        EXPECT_TRUE(report.isVisible());
        EXPECT_THAT(report.toPlainText().toStdString(), testing::Not(testing::HasSubstr("ERROR")));

        const QString kept = FolderOf(Mixfile) + "kept";
        User.Paths << kept;
        User.Answers = {Answer::No}; // to keeping the grid's sound with it
        // The list still has no file of its own, so saving must ask for a path. If the level test
        // had left ~mixinput.mix as the list's file, the save would go there and "kept.mix" would
        // not appear.
        Click(window, "SaveMix1");
        const QStringList saved = LinesOf(kept + ".mix");
        ASSERT_EQ(saved.size(), 1);
        // With No to keeping the sound, the line goes on naming the grid's copy ~A_0.wav, followed
        // by time, channels, level and pan.
        EXPECT_TRUE(saved.front().endsWith("~A_0.wav   0.000  1   1.0     0")) << saved.front().toStdString();
        EXPECT_EQ(Find<QLineEdit>(window, "InfEd").text(), kept + ".mix");
        Click(window, "CancelBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixFromMixfile, 1);
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());
}

TEST_F(MixfileProcesses, AMultichannelMixRoutesEachSoundToItsChannels)
{
    TMixFm& window = App->MixFm;
    WhenShown(window, [&] {
        ASSERT_TRUE(Find<QCheckBox>(window, "MchChk").isChecked());
        Click(window, "RouteBtn3");
        Type(window, "ScrEd4", "0.7");
        Click(window, "AddParamsBtn");
        Click(window, "InsertMchBtn");
        // The first line is the number of output channels. The next gives the sound, its start,
        // its own channel count, the route from input 1 to output 3 and the level typed above.
        EXPECT_THAT(MchLines(window), testing::ElementsAre("4", "~A_0.wav 0.0 1  1:3 0.7"));
        Click(window, "OKBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MultichannelMix, 1);
    EXPECT_THAT(TakeCommands(), testing::Contains(Holds("newmix multichan ~A_1.mmx")));
    EXPECT_THAT(LinesOf(App->Engine.State.Folders.TempDir + "~A_1.mmx"),
                testing::ElementsAre("4", "~A_0.wav 0.0 1  1:3 0.7"));
}

constexpr int kStudioRate = 48000;

/// Whether `path` is a whole sound of `channels` channels at the takes' rate, with something to hear in it, and
/// `seconds` long unless that is 0.
testing::AssertionResult IsHeardMix(const QString& path, int channels, double seconds = 0)
{
    std::optional<SoundFile> sound = SoundFile::Open(path);
    if (!sound)
        return testing::AssertionFailure() << "no sound " << path.toStdString();
    const SoundFormat format = sound->Format();
    // Read fills interleaved samples, so the buffer needs frames times channels: two seconds in
    // stereo at 48000 Hz take 192000.
    std::vector<float> samples(std::size_t(format.Length) * std::size_t(format.Channels));
    if (format.Length == 0 || !sound->Read(samples))
        return testing::AssertionFailure() << "nothing to read in " << path.toStdString();
    // The peak tells a real mix from a file of the right shape that is silent; below 0.01 counts
    // as silence.
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    if (format.Channels != channels || format.SampleRate != kStudioRate || peak < 0.01F ||
        (seconds > 0 && std::abs(format.Seconds() - seconds) > 0.01))
        return testing::AssertionFailure() << path.toStdString() << ": " << format.Channels << " channels at "
                                           << format.SampleRate << " Hz, " << format.Seconds() << " s, peak " << peak;
    return testing::AssertionSuccess();
}

/// Takes of a composer's kind, at the one rate that a mix needs: 24-bit and 16-bit, mono and stereo, with blanks in
/// their names and their folder's, and an extension in capitals.
class MixEditorRuns : public ApplicationTest {
public:
    MixEditorRuns() : ApplicationTest(Cdp::Double) {}

    // The voice lasts 1 second, the chord 1.5 and the bell 0.5. The bell, starting at 1.2, ends at
    // 1.7 and so does not set the length of the mix.
    void SetUp() override
    {
        ApplicationTest::SetUp();
        const QString takes = Scratch.Folder("takes & mixes");
        Voice =
            WriteSound(takes + "soft voice.wav", {kStudioRate, kStudioRate, 1, Encoding::Bits24}, Plucks(kStudioRate));
        Chord = WriteSound(takes + "wide pad.wav", {kStudioRate * 3 / 2, kStudioRate, 2, Encoding::Bits24},
                           Pad(kStudioRate));
        Bell = WriteSound(takes + "Bell.WAV", {kStudioRate / 2, kStudioRate, 1, Encoding::Bits16},
                          Plucks(kStudioRate, 880));
        // Two seconds long, to the end of the chord.
        ASSERT_TRUE(WriteLines(
            Mixfile, {"; three takes", Voice + " 0 1 1", Chord + " 0.5 2 0.7 -1 0.7 1", Bell + " 1.2 1 0.8 0.5"}));
        App->Engine.Opener.RouteOpenedFile(Voice);
    }

    /// What the window and its dialogs said.
    std::string Report() const
    {
        return (Find<QPlainTextEdit>(App->MixFm, "TextMemo").toPlainText() + '\n' + User.Shown.join('\n'))
            .toStdString();
    }

    using HomeTest::User;
    // Public, like User, because the functions in kMixRuns work on the fixture from outside the
    // class.
    QString Voice;
    QString Chord;
    QString Bell;
    const QString Mixfile = Scratch.Folder("takes & mixes") + "three takes.mix";
};

class MixfileItems : public MixEditorRuns, public testing::WithParamInterface<const char*> {};

/// Every mode of every item of the Process Mixfile menu, on the mixfile open in the window: the mixfile it writes
/// is shown, and mixes again into a sound.
TEST_P(MixfileItems, EachModeWritesAMixfileThatMixes)
{
    const QString item = GetParam();
    TMixFm& window = App->MixFm;
    // Not known until the parameter window opens in the first pass, whose handler sets it. The
    // loop reads it again before each pass, so an item with three modes gets three passes.
    int modes = 1;
    WhenShown(window, [&] {
        for (int mode = 1; mode <= modes; ++mode) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            WhenShown(App->GenFm3, [&] {
                const ProcessDescription& description = App->Engine.Form.Page.Description();
                // With more than one set of modes, only the first mode is tried.
                modes = description.ModeSetCount > 1 ? 1 : description.ModeCount();
                Click(App->GenFm3, "RadioButton" + QString::number(mode));
                Click(App->GenFm3, "OKBtn");
            });
            Click(window, "CloseTextBtn"); // a report left from the last mode
            User.Paths << Mixfile;
            // Opened again for each mode, because the result of the last one was loaded over the
            // list.
            Click(window, "MixOpenBtn");
            // A level test writes no mixfile, so its report is judged and the pass ends here.
            if (item == "Level1") {
                User.Answers = {Answer::Yes};
                Click(window, item);
                EXPECT_THAT(Report(),
                            testing::AllOf(testing::HasSubstr("LEVEL"), testing::Not(testing::HasSubstr("ERROR"))));
                continue;
            }
            Click(window, item);
            // Dropping the last character turns "Shuffle1" in its second mode into "Shuffle mode
            // 2", a result file of its own for each pass.
            const QString name = item.chopped(1) + " mode " + QString::number(mode);
            Type(window, "OutfEd", name);
            User.Answers = {Answer::Yes}; // to loading the result over the list
            Click(window, "OKBtn");
            const QString processed = FolderOf(Mixfile) + name + ".mix";
            EXPECT_EQ(Find<QLineEdit>(window, "InfEd").text(), processed) << Report();
            // Without the result in the window, the mix below would be made from the source
            // mixfile and prove nothing about this mode.
            if (Find<QLineEdit>(window, "InfEd").text() != processed)
                continue;
            // The takes themselves, not the copies that a run is given and the next start erases.
            const auto& sounds = Find<QListWidget>(window, "SfilesList");
            EXPECT_GT(sounds.count(), 0);
            for (int row = 0; row < sounds.count(); ++row)
                EXPECT_THAT((QStringList{Voice, Chord, Bell}), testing::Contains(sounds.item(row)->toolTip()));

            Type(window, "OutfEd", name + " mixed");
            Click(window, "OKBtn");
            // No length is given, since a process may move the sounds in time; the channels, rate
            // and peak are still checked.
            EXPECT_TRUE(IsHeardMix(FolderOf(Mixfile) + name + " mixed.wav", 2)) << Report();
        }
        Click(window, "ExitBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixMixfile, 1);
}

INSTANTIATE_TEST_SUITE_P(Menu, MixfileItems,
                         testing::Values("Level1", "Atten1", "Shuffle1", "Spacewarp1", "Sync1", "Timewarp1",
                                         "Timegaps1"),
                         [](const auto& test) {
                             // Cuts the final "1", so that "Level1" is listed as "Level".
                             return std::string(test.param).substr(0, std::strlen(test.param) - 1);
                         });

TEST_F(MixEditorRuns, ASoundThatAProcessMovedToALineOfOtherChannelsIsFittedToIt)
{
    // As shuffle and timewarp do when they give every line the first line's sound, whatever that line's channels.
    const QString program = Scratch.Write("cdp/submix", "#!/bin/sh\n"
                                                        "first=$(grep -v '^;' \"$3\" | head -n 1 | cut -d ' ' -f 1)\n"
                                                        "printf '%s 0 1 1\\n%s 0.5 2 0.7 -1 0.7 1\\n' "
                                                        "\"$first\" \"$first\" >\"$4\"\n");
    // The script is written as an ordinary file and could not be started without the right to
    // execute it.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    // Changed after SetUp has opened the voice, so that from here on the program named submix is
    // the script.
    App->Engine.State.Folders.CDPDir = FolderOf(program);
    TMixFm& window = App->MixFm;
    WhenShown(App->GenFm3, [&] { Click(App->GenFm3, "OKBtn"); });
    WhenShown(window, [&] {
        User.Paths << Mixfile;
        Click(window, "MixOpenBtn");
        Click(window, "Shuffle1");
        Type(window, "OutfEd", "same voice");
        User.Answers = {Answer::Yes};
        Click(window, "OKBtn");
        Click(window, "ExitBtn");
    });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Dispatch.RunProcess(process::MixMixfile, 1);

    const std::optional<MixList> made =
        ReadMixfile(FolderOf(Mixfile) + "same voice.mix", App->Engine.State.Folders.TempDir);
    ASSERT_TRUE(made) << Report();
    QStringList channels;
    for (const QString& params : made->Params)
        channels << ParseMixParams(params)[1];
    // The run was given copies, and the mixfile that is kept must lead back to the take itself.
    EXPECT_EQ(made->Sounds, QStringList({Voice, Voice}));
    // The script's second line claims two channels for the mono voice. Fitting it to the sound
    // changes that to 1, the second field of the parameters.
    EXPECT_THAT(channels, testing::ElementsAre("1", "1")) << Report();
}

// One way of making a mix: the process to start, what to do in the window, and the channels and
// seconds the result must have.
struct MixRun {
    const char* Name;
    int Process;
    /// Works the window, and returns the mix it made itself; the others are made in `Cell`.
    std::function<QString(MixEditorRuns&, TMixFm&)> Work;
    int Channels;
    double Seconds;
    /// A row of its own, with a sound of four channels or none, for the runs that need one.
    enum { GridSound, NewRow, QuadRow } Row = GridSound;
    // Looked at only when Work returns an empty string.
    CellPos Cell{1, 1};
};

void PrintTo(const MixRun& run, std::ostream* out)
{
    *out << run.Name;
}

// The expected lengths follow from the placings: the chord of 1.5 seconds ends at 2 when it starts
// at 0.5, and at 1.75 when it starts at 0.25. The last click of each function closes the window,
// without which the run would not go on.
const MixRun kMixRuns[] = {
    {"ListedSounds", process::Mix,
     [](MixEditorRuns& test, TMixFm& window) {
         Place(window, {"0", "0", "1", "0"});
         for (const auto& [sound, seconds] : {std::pair{test.Chord, ".5"}, {test.Bell, "1.2"}}) {
             test.User.Paths << sound;
             Click(window, "AddSfBtn");
             Place(window, {"0", seconds, "0.7", "0"});
         }
         Click(window, "OKBtn");
         return QString();
     },
     2, 2},
    {"NewMixfile",
     process::MixOffGrid,
     [](MixEditorRuns& test, TMixFm& window) {
         for (const auto& [sound, seconds] : {std::pair{test.Bell, "0"}, {test.Chord, ".25"}}) {
             test.User.Paths << sound;
             Click(window, "AddSfBtn");
             Place(window, {"0", seconds, "0.7", "0"});
         }
         // Queued behind the two sounds, for the mixfile that this process saves when OKBtn is
         // pressed.
         test.User.Paths << FolderOf(test.Mixfile) + "bell and chord";
         Type(window, "OutfEd", "bell and chord");
         Click(window, "OKBtn");
         return QString();
     },
     2,
     1.75,
     MixRun::NewRow,
     {2, 0}},
    {"EditedMixfile", process::MixFromMixfile,
     [](MixEditorRuns& test, TMixFm& window) {
         test.User.Paths << test.Mixfile;
         Click(window, "MixOpenBtn");
         Click(window, "OKBtn");
         return QString();
     },
     2, 2},
    {"MixfileInTheWindow", process::MixMixfile,
     [](MixEditorRuns& test, TMixFm& window) {
         test.User.Paths << test.Mixfile;
         Click(window, "MixOpenBtn");
         EXPECT_EQ(Find<QLabel>(window, "MixlenLbl").text(), "0:2.000");
         Type(window, "OutfEd", "three takes mixed");
         Click(window, "OKBtn");
         Click(window, "ExitBtn");
         // This process mixes inside the window and beside the mixfile, so the path is returned
         // and no grid cell is consulted.
         return FolderOf(test.Mixfile) + "three takes mixed.wav";
     },
     2, 2},
    {"Multichannel", process::MultichannelMix,
     [](MixEditorRuns&, TMixFm& window) {
         Click(window, "RouteBtn3");
         Type(window, "ScrEd4", "0.7");
         Click(window, "AddParamsBtn");
         Click(window, "InsertMchBtn");
         Click(window, "OKBtn");
         return QString();
     },
     4, 1},
    {"QuadDownToStereo",
     process::RemixToStereo,
     [](MixEditorRuns&, TMixFm& window) {
         Click(window, "OKBtn");
         return QString();
     },
     2,
     1.5,
     MixRun::QuadRow,
     {2, 1}},
};

class MixRuns : public MixEditorRuns, public testing::WithParamInterface<MixRun> {};

/// MIX, in each of the ways the mix editor is opened, makes the whole mix of its sounds.
TEST_P(MixRuns, MakeTheWholeMix)
{
    const MixRun& run = GetParam();
    // The row is chosen before anything is loaded, because a row source goes to the selected row.
    // Row 1 already holds the voice from SetUp.
    if (run.Row != MixRun::GridSound)
        App->Engine.Navigator.SelectGridCell({2, 0});
    if (run.Row == MixRun::QuadRow) {
        const QString quad = WriteSound(Scratch.Folder("takes & mixes") + "room in four.wav",
                                        {kStudioRate * 3 / 2, kStudioRate, 4, Encoding::Bits24}, Pad(kStudioRate));
        ASSERT_TRUE(App->Engine.Loader.LoadFile(LoadKind::RowSource, quad));
    }
    // Filled by the handler while Menus.Run is under way, so it means nothing until that call has
    // returned.
    QString inWindow;
    WhenShown(App->MixFm, [&] { inWindow = run.Work(*this, App->MixFm); });
    App->Engine.State.Process.InputsChosen = true;
    App->Engine.Menus.Run(run.Process);
    EXPECT_TRUE(
        IsHeardMix(inWindow.isEmpty() ? App->Engine.Grid.Cell(run.Cell).OutFile : inWindow, run.Channels, run.Seconds))
        << Report();
}

INSTANTIATE_TEST_SUITE_P(Editor, MixRuns, testing::ValuesIn(kMixRuns),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
} // namespace kv::test
