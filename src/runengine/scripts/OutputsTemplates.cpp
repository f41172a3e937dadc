#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "runengine/scripts/Subroutines.h"
#include "runengine/scripts/Templates.h"
#include "workspace/processes/ProcessNumbers.h"

#include <algorithm>

namespace kv::templates {
namespace {

/// How a program is told the name {base} of its outputs, and how it numbers them: {base}_0.wav and so on.
struct Naming {
    ProcessSet Processes;
    const char* Lines;
    int FirstNumber = 0;
    int Digits = 1;
};

constexpr Naming kNamings[] = {
    {"164, 2218", "{P} {F} %2_%3.wav {I2} {base} {A}"},
    {"172-173", "{P} {F} %2_%3.wav {I2} {base}_.wav {A}", 1, 3},
    {"2081, 2091, 2102", "{P} {F} %2_%3.wav {I2} {base}_.wav {A}", 1},
    {"1182, 2062, 2092, 2103, 2181-2182, 2754", "{P} {F} %2_%3.wav  {base}_.wav {A}"},
    {"2778-2779", "{P} {F} %2_%3.wav {base}.wav {A}", 0, 3},
    // The next three take no output name, so they are run on a copy that has it: a plain one, as a sound of 24 bits
    // in AIFF is one that copysfx cannot read.
    {"216, 2133", R"(
copy %2_%3.wav {base}_G.wav
{P} {F} {base}_G.wav {A}
del /q {base}_G.wav
)"},
    {"218", R"(
copy %2_%3.wav {base}_G.wav
housekeep gate 1 {base}_G.wav unused {A}
del /q {base}_G.wav
)"},
    {"2132", R"(
copy %2_%3.wav {base}.wav
{P} {F} {base}.wav {A}
del /q {base}.wav
)"},
    // The first output has no number. What is derived here from the mono mix of a wider sound does not belong to it.
    {"264", R"(
if NOT exist %2_%3.frq call getfrq.bat 1 %2 %3
if exist %n%_%o%.ptr del /q %n%_%o%.ptr
ptobrk withzeros  %2_%3.frq %n%_%o%.ptr 20
{P} %2_%3.wav {base}.wav %n%_%o%.ptr {A}
move {base}.wav {base}_000.wav >nul
del /q %n%_%o%.ptr
if %1 GTR 1 del /q %2_%3.ana %2_%3.frq
)",
     0, 3},
    {"87", "{P} {F} %2_%3{c1}.ana {I2} {base}_.ana {A}"},
    {"95", "{P} {F} %2_%3{c1}.ana  {base}_0.ana {A}"},
    // Its outputs are analyses under the name of sounds.
    {"471", "{P} {F} %2_%3{c1}.ana {base}_ {A}\nfor %%F in ({base}_*.wav) do rename \"%%~F\" *.ana"},
};

// They write a false peak in the header of their outputs, which a copy mends.
constexpr ProcessSet kWriteFalsePeaks{"2062, 2103, 2181-2182, 2754, 2778-2779"};

constexpr ProcessSet kTakeOnlyMono{"173, 264, 1182, 2081, 2092, 2103, 2181"};
constexpr ProcessSet kTakeOnlyMonoInputs{"173, 2218"};

/// `wanted`, or that name with a number added, such that no file of the user's can be taken for an output.
QString FreeBaseName(const QString& wanted)
{
    const QStringList names = FileNamesIn(FolderOf(wanted));
    const auto taken = [&](const QString& base) {
        const QString stem = FileNameOnly(base);
        return std::ranges::any_of(names, [&](const QString& name) {
            return name.startsWith(stem + "_", Qt::CaseInsensitive) ||
                   !name.compare(stem + ".wav", Qt::CaseInsensitive);
        });
    };
    QString base = wanted;
    for (int number = 2; taken(base); ++number)
        base = wanted + "-" + QString::number(number);
    return base;
}

void UseOutputBase(CellScript& script)
{
    if (script.Run().RecordInPatch) {
        script.Set("base", "%n%_%o%");
        script.Result.OutFile = script.InTempFolder("~" + script.OutputCell() + script.Value("oe"));
        return;
    }
    const QString named = script.Command().OutFile.trimmed();
    script.Result.OutFile = FreeBaseName(script.InTempFolder(named.isEmpty() ? "~outputs" : named));
    const bool inTempFolder = FolderOf(script.Result.OutFile) == script.State().Folders.TempDir;
    script.Set("base", Literal(inTempFolder ? FileNameOnly(script.Result.OutFile) : script.Result.OutFile));
}

/// The first file becomes the output cell's, and the others go to the cells below it.
void AddPlacing(CellScript& script, const QStringList& files)
{
    if (files.isEmpty())
        return;
    script.Add("rename " + files.first() + " %n%_%o%{oe}");
    const char firstRow = script.Output().Letter.front().toLatin1();
    const qsizetype rowsLeft = 'A' + kMaxRows - firstRow;
    for (qsizetype i = 1; i < std::min(files.size(), rowsLeft); ++i) {
        script.Set("file", files[i]);
        script.Set("row", QString(QChar(firstRow + int(i))));
        script.Add(R"(
if exist {file} (
  if exist ~{row}_%o%.* (rename {file} %n%_%o%_to{row}{oe}) ELSE (rename {file} ~{row}_%o%{oe})
)
)");
    }
}

void AddOutputs(CellScript& script)
{
    const Naming& naming = *RowOfProcess(kNamings, script.Command().ProgId);
    script.Add(naming.Lines);
    script.AddIf(script.Is(kWriteFalsePeaks), R"(
if exist {base}M.wav del /q {base}M.wav
for %%F in ({base}_*.wav) do (
  copysfx "%%~F" {base}M.wav
  move /y {base}M.wav "%%~F" >nul
)
)");
    if (!script.Run().RecordInPatch)
        return;
    // It ends with lists of the pieces under their first names, numbered like them but with no extension.
    script.AddIf(script.Is(process::ShrinkToPieces), R"(for %%F in ({base}_*) do if "%%~xF"=="" del /q %%F)");
    QStringList files;
    for (int i = 0; i < kMaxRows; ++i) {
        const QString number = QString::number(naming.FirstNumber + i).rightJustified(naming.Digits, '0');
        files << "%n%_%o%_" + number + script.Value("oe");
    }
    AddPlacing(script, files);
}

void AddChannelPlacing(CellScript& script, const QStringList& channels)
{
    QStringList files;
    for (const QString& channel : channels)
        files << "%2_%3_c" + channel + ".wav";
    AddPlacing(script, files);
}

} // namespace

// On a Selection the outputs are those of the part cut out; nothing is pasted back, since there are several.
void SoundOutputs(CellScript& script)
{
    UseOutputBase(script);
    script.Derive(".wav");
    AddSelectionCut(script);
    if (script.Is(kTakeOnlyMonoInputs))
        AddMonoInputs(script);
    script.AddIf(script.Is(kTakeOnlyMono), "if %1 GTR 1 call monomix.bat %1 %2_%3");
    AddOutputs(script);
    if (script.Is(kTakeOnlyMono))
        AddConversionRestore(script);
    AddSelectionRestore(script);
}

// Only the first channel of a wider input is processed, so the outputs are always mono.
void SpectralOutputs(CellScript& script)
{
    UseOutputBase(script);
    script.AddSections([&] {
        AddSelectionCut(script);
        script.Derive(".ana");
        AddOutputs(script);
        AddSelectionRestore(script);
    });
}

void SplitChannels(CellScript& script)
{
    script.Derive(".wav");
    script.Add("call splitchans.bat %1 %2 %3");
    QStringList channels;
    for (int channel = 1; channel <= script.Command().InChannels; ++channel)
        channels << QString::number(channel);
    AddChannelPlacing(script, channels);
}

void ExtractChannels(CellScript& script)
{
    const QStringList asked = TokenizeCommandLine(script.Command().Params);
    QStringList& channels = script.Result.Tokens;
    for (int channel = 1; channel <= script.Command().InChannels; ++channel) {
        if (std::ranges::any_of(asked, [&](const QString& word) { return ToInt(word) == channel; }))
            channels << QString::number(channel);
    }
    if (channels.isEmpty())
        script.Refuse("Please enter the number of at least one channel.");
    script.Set("channels", channels.join(' '));
    script.Derive(".wav");
    script.Add(R"(
del /q %2_%3_c*.wav 2>nul
channelx %2_%3.wav {channels}
)");
    AddChannelPlacing(script, channels);
}

} // namespace kv::templates
