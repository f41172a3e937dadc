/*
 * Writes the batches that report on a sound, play it or turn one data file into another. Each
 * template first settles {in} and, where a file results, {OUT}, and then adds the command, because
 * placeholders are filled as lines are added. UseNamedOutput also records the full path in
 * Result.OutFile, so the caller looks for the same file that the batch writes.
 */
#include "platform/files/Paths.h"
#include "runengine/scripts/Templates.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessTables.h"

namespace kv::templates {
namespace {

constexpr ProcessSet kUnitConversions{"236, 2361-2362"};
constexpr ProcessSet kDataWithoutInput{"304, 1892, 1962"};

/// The first of base_1, base_2 ... that does not exist yet.
QString NumberedName(const QString& base, const QString& extension)
{
    // With base_1 and base_2 present this returns base_3. The check is made when the script is
    // written, not when it runs.
    for (int number = 1;; ++number) {
        const QString path = base + "_" + QString::number(number) + extension;
        if (!FileExists(path))
            return path;
    }
}

/// Sets {in}: the spare file if the run has one, else the input cell's file of this type, derived when missing.
void UseInput(CellScript& script, const QString& extension)
{
    const FileType type = FileTypeOfExt(extension);
    // Only the types after Sound and up to Breakpoint come as a file per channel; {c1} is empty
    // outside the multichannel section.
    const QString channel = type > FileType::Sound && type <= FileType::Breakpoint ? script.Value("c1") : QString();
    const QString& spare = script.Command().SpareFile;
    if (spare.isEmpty()) {
        script.Derive(extension);
        script.Set("in", "%2_%3" + channel + extension);
    } else if (LowerExtensionOf(spare) == extension || !IsBinaryType(type)) {
        script.Set("in", Literal(spare));
    } else {
        // The spare file is of another type, so its sibling is used: for ~A_3_c1.ana with ".wav"
        // wanted, ~A_3.wav. Nothing is derived on this path.
        script.Set("in", Literal(PathWithoutChannel(spare) + channel + extension));
    }
}

void AddStretchCalculation(CellScript& script)
{
    constexpr int kFromAnalysis = 4;
    const int mode = script.Command().Mode;
    UseInput(script, mode == kFromAnalysis ? ".ana" : ".wav");
    if (mode == kFromAnalysis)
        script.Add("stretch time 2 {in} {A}");
    else
        script.Add(mode == 1 ? "{P} -c -f{in} {A}" : "{P} -s -f{in} {A}");
}

void AddInfoOnInput(CellScript& script)
{
    if (script.Is(process::StretchOfFile)) {
        AddStretchCalculation(script);
        return;
    }
    // Runs once per section, so {in} names the first channel's file under :multi.
    UseInput(script, script.Value("ie"));
    if (script.Is(process::FindLoudest) && script.FurtherInputs().isEmpty()) // it insists on two sounds
        script.Add("{P} {F} {in} {in} {A}");
    else if (script.Result.OutFile.isEmpty())
        script.Add("{P} {F} {in} {I2} {A}");
    else
        script.Add("{P} {F} {in} {I2} {OUT} {A}");
}

} // namespace

void UseNamedOutput(CellScript& script, const QString& path)
{
    QString output = script.InTempFolder(path);
    const bool temporary = FolderOf(output) == script.State().Folders.TempDir && FileNameOnly(output).startsWith('~');
    // An existing pitch.txt is kept and the result goes to pitch_1.txt; scratch files are deleted
    // and written afresh instead.
    if (!temporary && FileExists(output))
        output = NumberedName(PathWithoutExt(output), ExtensionOf(output));
    script.Result.OutFile = output;
    script.Set("OUT", Literal(temporary ? FileNameOnly(output) : output));
    script.AddIf(temporary, "if exist {OUT} del /q {OUT}");
}

void Info(CellScript& script)
{
    script.Add("echo off");
    if (WritesViewerFile(script.Command().ProgId))
        UseNamedOutput(script, "~" + script.Command().CellName + "vu" + script.Value("oe"));
    else if (script.Run().OutFileKind > FileType::None)
        UseNamedOutput(script, script.Result.OutFile);
    else
        script.Result.OutFile.clear();

    if (script.Is(process::ListSoundFiles)) {
        // For this process the Program field holds the folder to list, not program words.
        script.Set("folder", Literal(UnquoteName(script.Command().Program)));
        script.Add("cd {folder}\ndirsf {A}");
    } else if (script.Is(kUnitConversions)) {
        script.Add("{P} {A}");
    } else if (script.Is(process::StretchOfTimes)) {
        script.Add(script.Command().Mode <= 2 ? "{P} -c {A}" : "{P} -s {A}");
    } else if (script.Is(kDataWithoutInput)) {
        script.Add("{P} {F} {OUT} {A}");
    } else {
        script.AddSections([&] { AddInfoOnInput(script); });
    }
}

void Play(CellScript& script)
{
    const bool spectral = script.Is(process::PlaySpectrum);
    const QString& spare = script.Command().SpareFile;
    // A multichannel spectrum is played from its first channel's file, unless the spare file
    // already names a channel: x_c2.ana stays as it is.
    const bool firstChannel =
        spectral && script.Command().InChannels > 1 && PathWithoutChannel(spare) == PathWithoutExt(spare);
    const QString ending = QString(firstChannel ? "_c1" : "") + (spectral ? ".ana" : ".wav");
    script.Set("in", spare.isEmpty() ? "\"%2_%3" + ending + "\"" : Literal(PathWithoutExt(spare) + ending));
    script.Add(R"(
:: %1=no_chans; %2=i/p row; %3=i/p col. no;
{P} {F} {in} {A}
)");
}

void Data(CellScript& script)
{
    const QString& spare = script.Command().SpareFile;
    const QString input =
        spare.isEmpty() ? script.InTempFolder("~" + script.Command().CellName + script.Value("ie")) : spare;
    script.Set("in", Literal(input));
    // Mirroring pan.brk writes paninv.brk. Otherwise the name is already a free one such as
    // pan_1.mix, so UseNamedOutput adds no second number.
    if (script.Is(process::MirrorPanFile))
        UseNamedOutput(script, PathWithoutExt(input) + "inv.brk");
    else
        UseNamedOutput(script, NumberedName(PathWithoutExt(input), ".mix"));
    script.Add("{P} {in} {OUT} {A}");
}

} // namespace kv::templates
