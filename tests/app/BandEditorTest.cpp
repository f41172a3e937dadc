#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/sound/Sounds.h"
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
        engine.Navigator.SelectGridCell({1, 0});
        ASSERT_TRUE(engine.Loader.LoadFile(LoadKind::RowSource,
                                           WriteSound(Scratch.Path("voice.wav"), {8000, 44100}, Counting)));
        ASSERT_TRUE(engine.Direct.RunProcessDirect(process::Analyse)) << User.Shown.join('\n').toStdString();
    }

    void AddBand()
    {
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
    ASSERT_TRUE(WriteLines(kept + "voice_1.ana", {"the user's"}));

    WhenShown(App->Splitfm, [&] {
        EXPECT_EQ(Find<QLabel>(App->Splitfm, "OutfLbl").text(), "the next cell of the row");
        User.Paths = {kept};
        Click(App->Splitfm, "OutfDir1");
        EXPECT_EQ(Find<QLabel>(App->Splitfm, "OutfLbl").text(),
                  "the next cell of the row, and a copy as " + kept + "voice_2.ana");
        AddBand();
        User.Paths = {Scratch.Path("bands.bnd")};
        Click(App->Splitfm, "OKBtn");
    });
    engine.Dispatch.RunProcess(process::Bands);

    const TCellRec& result = engine.Grid.Cell({1, 2});
    ASSERT_TRUE(FileExists(result.OutFile)) << User.Shown.join('\n').toStdString();
    EXPECT_EQ(result.SavedAs, kept + "voice_2.ana");
    EXPECT_EQ(ReadBytes(kept + "voice_2.ana"), ReadBytes(result.OutFile));
    EXPECT_EQ(LinesOf(kept + "voice_1.ana"), QStringList{"the user's"});
}

TEST_F(BandEditor, AnOutfileThatAppearedAfterItsNameWasProposedIsNotTakenAndAFreeNameIsProposed)
{
    Engine& engine = App->Engine;
    AnalyseVoice();
    const QString kept = Scratch.Folder("kept");

    bool stayedOpen = false;
    WhenShown(App->Splitfm, [&] {
        User.Paths = {kept};
        Click(App->Splitfm, "OutfDir1");
        AddBand();
        ASSERT_TRUE(WriteLines(kept + "voice_1_c1.ana", {"the user's"}));
        User.Paths = {Scratch.Path("bands.bnd")};
        Click(App->Splitfm, "OKBtn");
        stayedOpen = App->Splitfm.isVisible();
        EXPECT_EQ(Find<QLabel>(App->Splitfm, "OutfLbl").text(),
                  "the next cell of the row, and a copy as " + kept + "voice_2.ana");
        Click(App->Splitfm, "OKBtn");
    });
    engine.Dispatch.RunProcess(process::Bands);

    EXPECT_TRUE(stayedOpen);
    EXPECT_THAT(User.Shown, testing::Contains("Outfile: " + kept + "voice_1.ana already exists. Please rename."));
    EXPECT_EQ(engine.Grid.Cell({1, 2}).SavedAs, kept + "voice_2.ana");
    EXPECT_EQ(LinesOf(kept + "voice_1_c1.ana"), QStringList{"the user's"});
}

} // namespace
} // namespace kv::test
