/*
 * Runs the band process through its window, Splitfm, and checks the files and grid cells that come
 * out. Each test first puts a sound into row 1 and analyses it, then registers with WhenShown what
 * is to be done in the window, and only then starts the process, during which that work is carried
 * out. Answers to file dialogs are placed in User.Paths just before the click that needs them. The
 * first two tests follow the name of an extra copy of the result; the parameterised one tries the
 * kinds of band on mono and stereo.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::test {
namespace {

class BandEditor : public ApplicationTest {
protected:
    BandEditor() : ApplicationTest(Cdp::Double) {}

    /// An analysis of voice.wav in the second cell of row B.
    void AnalyseVoice()
    {
        Engine& engine = App->Engine;
        engine.State.Options.Autoplay = false;
        // Column 0 takes the source, the analysis then lands in column 1, and the tests look for
        // the band result in column 2.
        engine.Navigator.SelectGridCell({1, 0});
        ASSERT_TRUE(engine.Loader.LoadFile(LoadKind::RowSource,
                                           WriteSound(Scratch.Path("voice.wav"), {8000, 44100}, Counting)));
        ASSERT_TRUE(engine.Direct.RunProcessDirect(process::Analyse)) << User.Shown.join('\n').toStdString();
    }

    void AddBand()
    {
        // The values matter little here, since the tests that call this look at where the result
        // goes and not at what the band did to it.
        Find<QLineEdit>(App->Splitfm, "Edit1").setText("100");
        Find<QLineEdit>(App->Splitfm, "Edit2").setText("200");
        Find<QLineEdit>(App->Splitfm, "Edit3").setText("0.5");
        Click(App->Splitfm, "AddBtn");
    }
};

TEST_F(BandEditor, AnOutfileFolderKeepsACopyOfTheResultUnderAFreeName)
{
    Engine& engine = App->Engine;
    AnalyseVoice();
    const QString kept = Scratch.Folder("kept");
    // Occupies the first name that would be proposed, so the label has to offer voice_2.ana. The
    // last check makes sure that this file still holds its own line.
    ASSERT_TRUE(WriteLines(kept + "voice_1.ana", {"the user's"}));

    WhenShown(App->Splitfm, [&] {
        EXPECT_EQ(Find<QLabel>(App->Splitfm, "OutfLbl").text(), "the next cell of the row");
        User.Paths = {kept};
        Click(App->Splitfm, "OutfDir1");
        EXPECT_EQ(Find<QLabel>(App->Splitfm, "OutfLbl").text(),
                  "the next cell of the row, and a copy as " + kept + "voice_2.ana");
        AddBand();
        // The folder answer has been used for OutfDir1; the OK click gets a path for the band file
        // instead.
        User.Paths = {Scratch.Path("bands.bnd")};
        Click(App->Splitfm, "OKBtn");
    });
    // The lambda above runs inside this call, so the cell can be examined as soon as it returns.
    engine.Dispatch.RunProcess(process::Bands);

    const TCellRec& result = engine.Grid.Cell({1, 2});
    ASSERT_TRUE(FileExists(result.OutFile)) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(result.SavedAs, kept + "voice_2.ana");
    // The copy has to match the file in the cell byte for byte.
    EXPECT_EQ(ReadBytes(kept + "voice_2.ana"), ReadBytes(result.OutFile));
    EXPECT_EQ(LinesOf(kept + "voice_1.ana"), QStringList{"the user's"});
}

TEST_F(BandEditor, AnOutfileThatAppearedAfterItsNameWasProposedIsNotTakenAndAFreeNameIsProposed)
{
    Engine& engine = App->Engine;
    AnalyseVoice();
    const QString kept = Scratch.Folder("kept");

    // Starts as false, so the test also fails if the window never shows.
    bool stayedOpen = false;
    WhenShown(App->Splitfm, [&] {
        User.Paths = {kept};
        Click(App->Splitfm, "OutfDir1");
        AddBand();
        // Written after voice_1.ana was proposed. The file carries the name of a first channel,
        // not the proposed name itself, and still has to block it: the message speaks of
        // voice_1.ana.
        ASSERT_TRUE(WriteLines(kept + "voice_1_c1.ana", {"the user's"}));
        User.Paths = {Scratch.Path("bands.bnd")};
        Click(App->Splitfm, "OKBtn");
        stayedOpen = App->Splitfm.isVisible();
        EXPECT_EQ(Find<QLabel>(App->Splitfm, "OutfLbl").text(),
                  "the next cell of the row, and a copy as " + kept + "voice_2.ana");
        // The first OK was refused and changed the proposal to voice_2.ana; this one accepts the
        // new name.
        Click(App->Splitfm, "OKBtn");
    });
    engine.Dispatch.RunProcess(process::Bands);

    EXPECT_TRUE(stayedOpen);
    EXPECT_THAT(User.Shown, testing::Contains("Outfile: " + kept + "voice_1.ana already exists. Please rename."));
    EXPECT_EQ(engine.Grid.Cell({1, 2}).SavedAs, kept + "voice_2.ana");
    EXPECT_EQ(LinesOf(kept + "voice_1_c1.ana"), QStringList{"the user's"});
}

struct BandRun {
    const char* Name;
    /// The amplitude's choice, and for a frequency change its kind and what becomes of the band.
    QStringList Choices;
    // The three numbers go into Edit3, Edit4 and Edit5. An empty one leaves its box untouched.
    QString Initial;
    QString Final;
    QString Frequency;
};

// googletest finds this by its name and uses it to show the parameter in messages.
void PrintTo(const BandRun& run, std::ostream* out)
{
    *out << run.Name;
}

const BandRun kBandRuns[] = {
    {"Scaled", {"ScaleRB"}, "0.5"},
    {"Varied", {"VaryRB"}, "0.2", "1.5"},
    {"Silenced", {"ZeroRB"}},
    {"Transposed", {"ScaleRB", "ChangeChk", "TransposeRB", "ReplaceRB"}, "1", {}, "1.5"},
    {"TransposedOver", {"VaryRB", "ChangeChk", "TransposeRB", "SuperimposeRB"}, "1", "0.5", "2"},
    {"Shifted", {"ScaleRB", "ChangeChk", "ShiftRB", "ReplaceRB"}, "0.8", {}, "100"},
    {"ShiftedOver", {"ScaleRB", "ChangeChk", "ShiftRB", "SuperimposeRB"}, "1", {}, "55"},
};

/// Each kind of band, on the analysis of a mono and of a stereo voice, at 48 kHz in 24 bits: the result changes the
/// analysis and keeps its length and channels.
class BandRuns : public ApplicationTest, public testing::WithParamInterface<std::tuple<BandRun, int>> {
protected:
    BandRuns() : ApplicationTest(Cdp::Double) {}
};

TEST_P(BandRuns, MakeAnAnalysisOfTheirInputsShape)
{
    const auto& [run, channels] = GetParam();
    constexpr int kRate = 48000;
    Engine& engine = App->Engine;
    engine.State.Options.Autoplay = false;
    engine.Navigator.SelectGridCell({1, 0});
    // The blanks in the folder and file names are there on purpose: paths with blanks must survive
    // the whole way through analysis and bands.
    const QString voice = WriteSound(Scratch.Folder("my voice") + "low voice.wav",
                                     {kRate, kRate, channels, Encoding::Bits24}, Plucks(kRate, 110));
    ASSERT_TRUE(engine.Loader.LoadFile(LoadKind::RowSource, voice));
    ASSERT_TRUE(engine.Direct.RunProcessDirect(process::Analyse)) << User.Shown.join('\n').toStdString();

    WhenShown(App->Splitfm, [&] {
        Find<QLineEdit>(App->Splitfm, "Edit1").setText("200");
        Find<QLineEdit>(App->Splitfm, "Edit2").setText("2000");
        // Clicked in the order of the table, and before the numbers are typed.
        for (const QString& choice : run.Choices)
            Click(App->Splitfm, choice);
        for (const auto& [edit, value] :
             {std::pair{"Edit3", run.Initial}, {"Edit4", run.Final}, {"Edit5", run.Frequency}})
            if (!value.isEmpty())
                Find<QLineEdit>(App->Splitfm, edit).setText(value);
        Click(App->Splitfm, "AddBtn");
        User.Paths = {Scratch.Folder("my bands") + "one band.bnd"};
        Click(App->Splitfm, "OKBtn");
    });
    ASSERT_TRUE(engine.Dispatch.RunProcess(process::Bands)) << User.Shown.join('\n').toStdString();

    const TCellRec& analysis = engine.Grid.Cell({1, 1});
    const TCellRec& result = engine.Grid.Cell({1, 2});
    EXPECT_EQ(result.ChannelCount(), channels);
    EXPECT_EQ(result.Length, analysis.Length);
    for (int channel = 1; channel <= channels; ++channel) {
        // With several channels, each has a file of its own, numbered from 1; a mono cell's
        // OutFile is the file itself. A file that can't be read counts as empty, so the size check
        // below reports it.
        const auto bytesOf = [&](const TCellRec& cell) {
            return ReadBytes(channels > 1 ? ChannelFileName(cell.OutFile, channel) : cell.OutFile).value_or("");
        };
        EXPECT_GT(bytesOf(result).size(), 0) << User.Shown.join('\n').toStdString();
        // An equal size in each channel stands for an unchanged shape, whatever the band did to
        // the values.
        EXPECT_EQ(bytesOf(result).size(), bytesOf(analysis).size());
        // The double hands its input on unchanged.
        EXPECT_TRUE(!OnRealPrograms() || bytesOf(result) != bytesOf(analysis)) << "the band changed nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BandRuns, testing::Combine(testing::ValuesIn(kBandRuns), testing::Values(1, 2)),
                         [](const auto& test) {
                             // Test names may hold only letters, digits and underscores, so Name
                             // must have no blanks. Seven kinds times two channel counts give 14
                             // tests, such as "VariedStereo".
                             return std::string(std::get<0>(test.param).Name) +
                                    (std::get<1>(test.param) == 1 ? "Mono" : "Stereo");
                         });

} // namespace
} // namespace kv::test
