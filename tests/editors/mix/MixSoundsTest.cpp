/*
 * Checks the steps around a mix: sound lists are read from disk, entries are turned into parallel
 * lists of sounds and parameter lines and back, output names and extensions are chosen, and
 * command lines are put together. The commands are only compared as text and no mix program is
 * run. Files are written to a scratch folder where a function has to find them on disk.
 */
#include "editors/mix/list/MixEntry.h"
#include "editors/mix/list/MixList.h"
#include "editors/mix/list/MixRunKinds.h"
#include "editors/mix/list/MixText.h"
#include "editors/mix/run/MixfileRun.h"
#include "platform/files/TextFile.h"
#include "tests/support/basics/Basics.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv::test {
namespace {

TEST(MixSounds, ASoundListKeepsTheSoundsThatExistSortedAndNoMoreThanTheListHolds)
{
    ScratchFolder scratch;
    const QString folder = scratch.Folder("sounds");
    for (const char* name : {"b.wav", "a.aif", "c.aifc", "d.aiff", "E.WAV", "notes.txt"})
        scratch.Write(QString("sounds/") + name, "x");
    const QString list =
        scratch.Write("sounds/pool.lst", "b.wav\n\n  a.aif  \nmissing.wav\nd.aiff\nnotes.txt\nc.aifc\nE.WAV\n");

    // Blanks around a name are trimmed, and blank lines, missing files, notes.txt and d.aiff are
    // left out. Capitals sort before small letters, so E.WAV comes first.
    EXPECT_EQ(ReadSoundList(list, 64),
              QStringList({folder + "E.WAV", folder + "a.aif", folder + "b.wav", folder + "c.aifc"}));
    // The limit applies after sorting: the first two names in the list file are b.wav and a.aif,
    // yet E.WAV is kept.
    EXPECT_EQ(ReadSoundList(list, 2), QStringList({folder + "E.WAV", folder + "a.aif"}));
    EXPECT_TRUE(ReadSoundList(scratch.Path("none.lst"), 64).isEmpty());
}

TEST(MixSounds, EntriesAndParameterLinesGoBothWays)
{
    // Runs of blanks only separate the fields; the text of a number is kept, so "2.000" does not
    // become "2".
    const MixRec mono = EntryFromMixLine("a.wav", "  2.000  1   0.5     0.3 ");
    EXPECT_EQ(mono.StartTime, "2.000");
    EXPECT_EQ(mono.Chans, "1");
    EXPECT_EQ(mono.Level1, "0.5");
    EXPECT_EQ(mono.Pan1, "0.3");
    const MixRec bare = EntryFromMixLine("b.wav", "");
    EXPECT_EQ(bare.StartTime, "0");
    EXPECT_EQ(bare.Chans, "1");

    MixRec stereo{.SoundFile = "s.wav",
                  .StartTime = "1",
                  .Chans = "2",
                  .Level1 = "0.8",
                  .Pan1 = "-1",
                  .Level2 = "0.6",
                  .Pan2 = "1"};
    MixRec quad{.SoundFile = "q.wav", .StartTime = "3", .Chans = "4"};
    // The empty record names no sound and leaves no line, so three entries come out of four.
    const MixList list = MixListOfEntries({mono, MixRec{}, stereo, quad});
    EXPECT_EQ(list.Sounds, QStringList({"a.wav", "s.wav", "q.wav"}));
    // Missing levels and pans are not filled in here, and the quad line ends in the blank after
    // its channel count.
    EXPECT_EQ(list.Params, QStringList({"2.000 1 0.5 0.3", "1 2 0.8 -1 0.6 1", "3 4 "}));

    MixRec chosen;
    SetStartingValues(chosen, 2);
    EXPECT_EQ(QStringList({chosen.StartTime, chosen.Level1, chosen.Pan1, chosen.Level2, chosen.Pan2}),
              QStringList({"0", "1.0", "-1.0", "1.0", "1.0"}));
    // Going back to one channel must also clear the second level and pan that the stereo call set.
    SetStartingValues(chosen, 1);
    EXPECT_EQ(QStringList({chosen.Pan1, chosen.Level2, chosen.Pan2}), QStringList({"0", "0", "0"}));

    // A comment still takes a place in both lists, which keeps sound and parameters at the same
    // index.
    const MixList split = MixListOfLines({"a.wav 0 1 1 0", "; note"});
    EXPECT_EQ(split.Sounds, QStringList({"a.wav", ""}));
    EXPECT_EQ(split.Params, QStringList({"0 1 1 0", ""}));
}

TEST(MixSounds, NamesOfSoundsOutputsAndSavedMixfiles)
{
    EXPECT_TRUE(IsMixSoundName("/a/b.aiff"));
    EXPECT_TRUE(IsMixSoundName("/a/b.WAV"));
    EXPECT_FALSE(IsMixSoundName("/a/b.mix"));

    EXPECT_EQ(TypedOutputName("/home/me/take.mix", ".mix"), "take");
    // A backslash ends a folder too, and an ending other than the given one stays part of the
    // name.
    EXPECT_EQ(TypedOutputName("C:\\mixes\\take.2", ".mix"), "take.2");
    EXPECT_EQ(TypedOutputName("take.mixed", ".mix"), "take");

    // A multichannel mixfile runs in the temporary folder and cannot hold a blank.
    ScratchFolder scratch;
    const QString temp = scratch.Folder("temp");
    // A sound inside the temporary folder goes by its bare name, one elsewhere by its full path.
    // An empty result means that the path cannot be used.
    EXPECT_EQ(MultichannelMixName(scratch.Write("temp/~A_1.wav"), temp), "~A_1.wav");
    EXPECT_EQ(MultichannelMixName("/s/a.wav", temp), "/s/a.wav");
    EXPECT_EQ(MultichannelMixName("/my sounds/a.wav", temp), "");

    EXPECT_TRUE(SavesInPlace("/m/song.mix", ".mix"));
    EXPECT_FALSE(SavesInPlace("/tmp/~dummy.mix", ".mix"));
    EXPECT_FALSE(SavesInPlace("/m/song.mmx", ".mix"));
    EXPECT_FALSE(SavesInPlace("", ".mix"));

    EXPECT_EQ(MixOutputExtension(process::MultichannelMix, kListedMix), ".mmx");
    EXPECT_EQ(MixOutputExtension(process::MixMixfile, kMix), ".wav"); // a mixfile mixed in the window makes a sound
    EXPECT_EQ(MixOutputExtension(process::MixFromMixfile, kMix), ".mix");
    // The process alone does not settle the extension: the same one gives .wav for kMix and .mix
    // for kShuffle.
    EXPECT_EQ(MixOutputExtension(process::MixMixfile, kShuffle), ".mix");
}

TEST(MixfileRun, CommandsReadTheRunnableMixfileAndNameTheOutputUnlessItIsALevelTest)
{
    const MixfileCommand mix = MixOfMixfileCommand("submix mix ", 50, "/out/my take.wav");
    // The gain comes in percent, 50 giving 0.50, and an output name with a blank is quoted so that
    // it stays one argument.
    EXPECT_EQ(mix.Line, "submix mix ~mixinput.mix \"/out/my take.wav\" -g0.50");
    EXPECT_EQ(mix.Program, "submix mix");
    EXPECT_EQ(mix.Params, "-g0.50");
    EXPECT_EQ(MixOfMixfileCommand("submix mix ", 100, "o.wav").Params, "-g1.0");

    const ComStrRec page{.Built = 2, .Program = " submix shuffle 1 ", .Params = "0 10", .Flags = "-x"};
    const MixfileCommand shuffle = MixfileProcessCommand(page, false, "o.mix");
    // Flags go before the parameters although the record holds them after, and the blanks around
    // the program name are trimmed.
    EXPECT_EQ(shuffle.Line, "submix shuffle 1 ~mixinput.mix o.mix -x 0 10");
    EXPECT_EQ(shuffle.Params, "-x 0 10");
    EXPECT_EQ(shuffle.Built, 2);
    // For a level test the output name is left out, even though one is passed in.
    EXPECT_EQ(MixfileProcessCommand({.Program = "submix getlevel 1"}, true, "o.mix").Line,
              "submix getlevel 1 ~mixinput.mix ");
}

} // namespace
} // namespace kv::test
