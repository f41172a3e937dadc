/*
 * Stores page settings as presets, parameter files, snapshots and text, and checks that they come
 * back unchanged. RecordBytes builds the binary preset record independently of the program, so
 * files can be compared byte for byte and damaged on purpose. Presets work on the page of the open
 * process, so each test opens one first. Data files that a preset copies belong to that preset,
 * and several tests follow such copies through overwriting and deletion.
 */
#include "processform/presets/Presets.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "processform/presets/SettingsFiles.h"
#include "processform/presets/SnapshotButtons.h"
#include "tests/support/page/PageTest.h"

#include <QDate>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A record laid out by hand, with `filler` in every byte that carries no meaning.
QByteArray RecordBytes(int process, int mode, const QByteArray& name, const QByteArray& description,
                       const QList<QByteArray>& values, const QByteArray& options = QByteArray(6, 0), char filler = 0)
{
    // Four bytes with the lowest first. Just the lowest byte is filled in, which is enough for
    // numbers up to 255.
    const auto integer = [](int value) { return QByteArray(4, 0).replace(0, 1, QByteArray(1, char(value))); };
    // A length byte followed by 50 bytes of text. leftJustified pads but does not cut, so a longer
    // text would shift everything after it.
    const auto text = [=](const QByteArray& bytes) { return char(bytes.size()) + bytes.leftJustified(50, filler); };
    QByteArray record = integer(process) + integer(mode) + text(name) + text(description) + QByteArray(2, filler);
    // Ten entries of 56 bytes follow the 112 bytes of the head, and the options with their two
    // closing bytes add 8, which makes 680 bytes per record. A value that is not given is written
    // as "0", and the integer before it is 1 for a data file.
    for (int entry = 0; entry < 10; ++entry)
        record += integer(values.value(entry).endsWith(".brk")) + text(values.value(entry, "0")) + filler;
    return record + options + QByteArray(2, filler);
}

class KeptSettings : public PageTest {
protected:
    // AddPreset is called twice: the first call begins the new preset and the second stores the
    // name and description entered in between.
    void Add(const QString& name, const QString& description = {})
    {
        Presets.AddPreset();
        Presets.Text = name;
        Presets.Description = description;
        Presets.AddPreset();
    }

    // The mode is switched first because switching it can propose a file name, which the wanted
    // path then replaces.
    void UseData(int param, const QString& path)
    {
        Page.SetDatafileMode(param, true);
        Page.SetDatafile(param, path);
    }

    QByteArray DataOf(int param) const { return *ReadBytes(Page.ResolveDatafilePath(Page.Param(param).Datafile)); }

    kv::Settings Settings;
    kv::Presets Presets{Form, Settings};
    // The place where the page looks for the presets of the function Fn by itself, so most tests
    // need not open it. Folder is derived from File and has to stay declared after it.
    const QString File = Scratch.Write("My Data/Fn/Fn.dat");
    const QString Folder = FolderOf(File);
    // Mode 1 uses GAIN alone. Mode 2 uses all three parameters and, as items 11 and 12, both
    // options.
    const ProcessText kShort{1,
                             {{"GAIN", kTimeVarying}, {"-wWIDTH", kOptional}, {"RATE", kTimeVarying}},
                             {"1", "1,-2,3,11,12"},
                             {"-xFAST", "-ySLOW"}};
};

TEST_F(KeptSettings, PresetsAreWrittenInTheRecordLayoutAndCutBetweenCharacters)
{
    Open(kShort);
    Page.SelectMode(2);
    UseData(1, Scratch.Write("~swell.brk", "0 1"));
    Page.SetOption(2, true);
    // The answer to the question for a data folder. It is cut to 11 characters, "eleven char", and
    // the copy in it loses the leading tilde of its name.
    User.Texts = {"eleven char_more"};
    // Each é takes two bytes. The letter a and 24 of them make 49 bytes, and one more would need
    // 51, so the name ends after 25 characters and not in the middle of one.
    const QString name = "a" + QString(30, u'é');
    Add(name, QString(60, 'd'));

    EXPECT_EQ(*ReadBytes(File), RecordBytes(1, 2, name.left(25).toUtf8(), QByteArray(50, 'd'),
                                            {"eleven char/swell.brk", "N", "1"}, QByteArray("\0\1\0\0\0\0", 6)));
    EXPECT_THAT(Presets.Names(), ElementsAre(name.left(25)));
}

TEST_F(KeptSettings, AHandMadeFileListsItsGroupAndSurvivesADeletion)
{
    // 28 parameters need three records. The two that continue a preset have process 0 and mode 0,
    // so parameter 11 is the first entry of the second record, 21 the first of the third, and 28
    // the eighth there.
    const auto longPreset = [](int process, const QByteArray& name, const QByteArray& last) {
        // The byte e9 is not valid UTF-8 on its own, yet the description must still read "café".
        // The filler # shows that unused bytes are ignored.
        return RecordBytes(process, 1, name, "caf\xe9", {"Old\\Rise.brk", "2"}, QByteArray("\1\0\0\0\0\0", 6), '#') +
               RecordBytes(0, 0, name, "", {"3"}) +
               RecordBytes(0, 0, name, "", {"4", "0", "0", "0", "0", "0", "0", last});
    };
    QByteArray foreign = RecordBytes(1, 1, "other", "", {}, QByteArray(6, 0), '#');
    // Byte 8 is the length of the name, directly after the two integers. 255 is more than the
    // field holds, and the record must still be stepped over and kept as it is.
    foreign[8] = '\xff';
    const QByteArray rest = foreign + longPreset(126, "second", "6");
    Scratch.Write("My Data/Fn/Fn.dat", longPreset(127, "first", "5") + rest);
    // The preset names this file with a backslash and capital letters, so finding it means
    // matching a name written in another way.
    Scratch.Write("My Data/Fn/old/rise.brk", "0 7");
    Open({127, SameParams(28, kTimeVarying)});
    // Processes 126 and 127 share one list of presets. Describing 126 lets the page switch to it
    // when its preset is chosen.
    Describe({126, SameParams(28, kTimeVarying), {}, {"-wWHOLE"}});
    ASSERT_THAT(Presets.Names(), ElementsAre("first", "second"));

    Presets.SelectPreset(1);
    EXPECT_THAT(User.Shown, IsEmpty());
    EXPECT_EQ(Page.ProcessNo(), 126);
    EXPECT_EQ(Presets.Description(), "café");
    EXPECT_EQ(DataOf(1), "0 7");
    EXPECT_EQ(Page.Param(2).Value + Page.Param(11).Value + Page.Param(21).Value + Page.Param(28).Value, "2346");
    EXPECT_TRUE(Page.Option(1).Ticked);

    Presets.Selected = 0;
    Presets.DeletePreset();
    // The deletion takes out the three records of the first preset and leaves every other byte
    // alone, the foreign record with its odd length included.
    EXPECT_EQ(*ReadBytes(File), rest);
    EXPECT_TRUE(FileExists(Folder + "old/rise.brk")) << "the second preset still uses it";
}

TEST_F(KeptSettings, EachPresetHasItsOwnCopiesAndOnlyThoseAreEverDeleted)
{
    Open(kShort);
    const QString original = Scratch.Write("My Data/Fn/data/x.brk", "0 1");
    // Both presets are sent to the folder that already holds the original x.brk, so their copies
    // must get other names.
    User.Texts = {"data", "data"};
    UseData(1, original);
    Add("one");
    UseData(1, Scratch.Write("x.brk", "0 2"));
    Add("two");
    // Without copying, the third preset refers to the original file itself.
    Page.Switches.StorePresetData = false;
    UseData(1, original);
    Add("no copy");

    Page.Switches.StorePresetData = true;
    Presets.SelectPreset(0);
    // The leading dot and the slash are replaced, which gives "_._up" and keeps the folder below
    // that of the presets.
    User.Texts = {"../up"};
    Presets.OverwritePreset();
    ASSERT_THAT(Presets.Names(), ElementsAre("two", "no copy", "one"));
    EXPECT_EQ(DataOf(1), "0 1");
    EXPECT_TRUE(Page.Param(1).Datafile.startsWith(Folder + "_._up/")) << Page.Param(1).Datafile.toStdString();

    // The overwritten preset has moved to the end, so the contents come as 0 2, 0 1, 0 1. Each
    // deletion brings the next preset to index 0.
    for (const QByteArray data : {"0 2", "0 1", "0 1"}) {
        Presets.SelectPreset(0);
        EXPECT_EQ(DataOf(1), data);
        Presets.DeletePreset();
    }
    EXPECT_EQ(Presets.Text(), "--none--");
    // The copies and the folder "_._up" are gone, while the user's own x.brk outlives the preset
    // that referred to it.
    EXPECT_THAT(FolderNamesIn(Folder), ElementsAre("data"));
    EXPECT_THAT(FileNamesIn(Folder + "data"), ElementsAre("x.brk"));
}

TEST_F(KeptSettings, AnOverwriteThatCannotBeStoredKeepsTheOldPreset)
{
    Open(kShort);
    Add("one");
    const QByteArray before = *ReadBytes(File);
    // 62 characters do not fit into the 50 bytes of a value, so the refusal has to come before the
    // old record is touched.
    Page.SetValue(1, "0." + QString(60, '1'));
    Presets.OverwritePreset();
    EXPECT_THAT(User.Shown, ElementsAre(Holds("too long")));

    User.Paths = {File};
    Presets.NewPresetsFile();
    EXPECT_THAT(User.Shown.last(), Holds("already exists"));
    EXPECT_EQ(*ReadBytes(File), before);
}

TEST_F(KeptSettings, DamagedFilesChangeNeitherThePageNorThemselves)
{
    // In order: a record one byte short, a mode 3 where the process has two, an empty file, a word
    // for the process number, another process, again mode 3, and one value where mode 2 needs
    // three.
    const std::pair<QString, QByteArray> kDamaged[] = {
        {"cut.dat", RecordBytes(1, 1, "p", "", {"9"}).chopped(1)},
        {"mode.dat", RecordBytes(1, 3, "p", "", {"9"})},
        {"empty.prm", ""},
        {"words.prm", "one\n1\n0\n9\n"},
        {"process.prm", "2\n1\n0\n9\n"},
        {"mode.prm", "1\n3\n0\n9\n"},
        {"cut.prm", "1\n2\n0\n9\n"},
    };
    Open(kShort);
    Page.SetValue(1, "4");
    for (const auto& [name, bytes] : kDamaged) {
        const QString path = Scratch.Write(name, bytes);
        if (name.endsWith(".dat")) {
            Presets.OpenPresetsFile(path);
            Presets.SelectPreset(0);
        } else {
            LoadParamFile(Page, Presets, path);
        }
        // Opening and selecting together may give one message, not two. The exchange also empties
        // the list for the next file.
        EXPECT_EQ(std::exchange(User.Shown, {}).size(), 1) << name.toStdString();
        EXPECT_EQ(Page.Param(1).Value, "4");
        EXPECT_EQ(Page.Mode(), 1);
        EXPECT_EQ(*ReadBytes(path), bytes);
    }
}

TEST_F(KeptSettings, TheGlobalFileComesFirstAndAChosenOneStaysWithItsProcess)
{
    Settings.GlobalPresetsFile = Scratch.Write("global.dat");
    const QString chosen = Scratch.Write("chosen.dat");
    Open(kShort);
    Presets.OpenPresetsFile(chosen);
    const auto reopen = [&](int process) {
        Form.Cancel();
        Open({process, kShort.Params});
        return Presets.PresetsFile();
    };
    // Process 1 remembers the chosen file, process 2 still gets the default one, and the global
    // file replaces that default once it is switched on.
    EXPECT_EQ(reopen(1), chosen);
    EXPECT_EQ(reopen(2), File);
    Setup.UseGlobalPresets = true;
    EXPECT_EQ(reopen(2), Settings.GlobalPresetsFile);
}

TEST_F(KeptSettings, ASnapshotButtonStoresRecallsAndClears)
{
    SnapshotButtons buttons(Page);
    Open(kShort);
    buttons.SelectSnapshot(3);
    Page.SelectMode(2);
    Page.SetValue(1, "4");
    // The first click found button 3 empty and stored the page. The second finds it filled and
    // recalls both the mode and the value.
    buttons.SelectSnapshot(3);
    EXPECT_EQ(Page.Mode(), 1);
    EXPECT_EQ(Page.Param(1).Value, "1");

    User.Answers = {Answer::No, Answer::Yes};
    buttons.ClearSelectedSnapshot();
    EXPECT_TRUE(Snapshots.IsStored(3));
    buttons.ClearSelectedSnapshot();
    EXPECT_FALSE(Snapshots.IsStored(3));
}

TEST_F(KeptSettings, TheSettingsTextListsTheModesParameters)
{
    Open(kShort);
    Page.SelectMode(2);
    Page.SetOption(2, true);
    User.Paths = {Scratch.Path("notes")};
    SaveSettingsText(Page);
    // The optional WIDTH is listed as NO although it is off, but an option appears only when
    // ticked, so OPTION1 has no line.
    EXPECT_THAT(LinesOf(Scratch.Path("notes.txt")),
                ElementsAre("\t\tKELVARINOTE SETTINGS FILE (Date: " + QDate::currentDate().toString("yyyy-MM-dd") + ")",
                            "", "Process:\tFn", "CDP: prog sub 2", "GAIN:\t\t1", "WIDTH:\t\tNO", "RATE:\t\t1",
                            "OPTION2:\tYES"));
}

} // namespace
} // namespace kv::test
