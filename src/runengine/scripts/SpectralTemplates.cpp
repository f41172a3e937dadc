#include "platform/audio/SoundFile.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/scripts/HelperScripts.h"
#include "runengine/scripts/Subroutines.h"
#include "runengine/scripts/Templates.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv::templates {
namespace {

constexpr ProcessSet kTakeOwnPitch{"88-89, 4271"};
// These change the pitch data and make a spectrum from it and the input's formants.
constexpr ProcessSet kKeepFormants{"4201, 4221, 4241, 4251, 4261, 4271, 4281, 4291"};
constexpr ProcessSet kWriteTestTone{"48-49"};
constexpr ProcessSet kTakeOneFormant{"51-52"};
constexpr ProcessSet kTakeRatios{"403, 405, 409, 411"};
constexpr ProcessSet kWithoutTrace{"257, 268"};
constexpr ProcessSet kDataBeforeTrace{"258, 269"};
constexpr ProcessSet kTakeSecondSound{"265-268"};
constexpr ProcessSet kTakeSecondTrace{"266-267"};

constexpr auto kCommand = "{P} {F} %2_%3{c}{ie} {I2} %n%_%o%{c}{oe} {A}";

/// A file of a single formant is a header and three windows; anything larger follows a sound through time.
constexpr qint64 kLargestSingleFormant = qint64{12} * 1024;
/// Four octaves up. A line that mostly lies above this is in Hertz.
constexpr double kLargestLikelyRatio = 16;

/// Sets {S} and {e2}, the base name and the extension of the second input's files, and returns its name.
QString UseSecondInput(CellScript& script)
{
    const QString name = script.FurtherInputs().value(0);
    if (name.isEmpty())
        script.Refuse("Please choose a Second Infile before proceeding.");
    script.Set("S", Literal(PathWithoutChannel(name)));
    if (FileTypeOf(name) != FileType::None) // breakpoint data goes by several extensions
        script.Set("e2", ExtensionOf(name));
    return name;
}

bool HoldsFrequencies(const QString& path)
{
    const QStringList numbers = Words(LinesOf(path).join(' '));
    qsizetype high = 0;
    for (qsizetype i = 1; i < numbers.size(); i += 2)
        high += ToReal(numbers[i]).value_or(0) > kLargestLikelyRatio;
    return high > numbers.size() / 4;
}

/// Where the second input follows a sound through time, its formant in the middle of that sound is taken.
bool AddSingleFormant(CellScript& script, const QString& second)
{
    const auto sound = SoundFile::Open(script.InTempFolder(PathWithoutChannel(second) + ".wav"));
    if (!sound && FileSize(script.InTempFolder(second)) <= kLargestSingleFormant)
        return false;
    script.Set("time", SecondsText(sound ? sound->Format().Seconds() / 2 : 0));
    script.Add(R"(
if exist %n%_%o%F.for del /q %n%_%o%F.for
oneform get {I2} %n%_%o%F.for {time}
)");
    script.Set("S", "%n%_%o%F");
    return true;
}

/// Balancing and pasting work on the sound, so after a paste the output's analysis is made afresh.
void AddSpectralEnding(CellScript& script)
{
    AddBalance(script);
    AddSelectionPaste(script);
    script.AddIf(script.Run().SegmentMode, R"(
del /q %n%_%o%.ana %n%_%o%_c*.ana %n%_%o%.frq %n%_%o%_c*.frq 2>nul
call pva.bat %1 %n% %o%
)");
}

QString SpectralCommand(const CellScript& script)
{
    if (script.Is(kTakeOwnPitch))
        return "{P} {F} %2_%3{c}.ana %2_%3{c}.frq %n%_%o%{c}.ana {A}";
    // The analysis is only a step here: it does not have the final speed.
    if (script.Is(process::StretchAndSpeed)) {
        return R"(
{P} %2_%3{c}.ana %n%_%o%_X.ana {A}
pvoc synth %n%_%o%_X.ana %n%_%o%_X.wav
modify speed 1 %n%_%o%_X.wav %n%_%o%{c}.wav {A}
del /q %n%_%o%_X.ana %n%_%o%_X.wav
)";
    }
    // It numbers further files by changing the last character of the name, which would give other cells' names.
    if (script.Runs("specnu slice 4"))
        return "{P} {F} %2_%3{c}.ana %n%_%o%_0{c}_0.ana {A}\nrename %n%_%o%_0{c}_0.ana %n%_%o%{c}.ana";
    return kCommand;
}

void AddNewPitchWithFormants(CellScript& script)
{
    AddSelectionCut(script);
    script.Derive(".for");
    script.Derive(".frq");
    script.AddPerChannel(R"(
if exist %n%_%o%{c}.frq del /q %n%_%o%{c}.frq
{P} {F} %2_%3{c}.frq %n%_%o%{c}.frq {A}
combine make %n%_%o%{c}.frq %2_%3{c}.for  %n%_%o%{c}.ana
)");
    script.AddIf(script.Run().BalanceOption || script.Run().SegmentMode, "call pvs.bat %1 %n% %o%");
    AddSpectralEnding(script);
}

// Ordinary pitch data has its noisy windows smoothed over, so where there is a spectrum the pitch is found again.
void AddNoiseToSilence(CellScript& script)
{
    script.Set("pitch", EscapeWords(GetPitchFlags(script.State().Analysis)));
    script.Add("if exist %2_%3.wav call pva.bat %1 %2 %3");
    script.AddPerChannel(R"(
if exist %2_%3{c}.ana (
  repitch getpitch 1 %2_%3{c}.ana %n%_%o%_Z.ana %n%_%o%_Z.frq{pitch} -z
) ELSE (
  copy %2_%3{c}.frq %n%_%o%_Z.frq
)
{P} {F} %n%_%o%_Z.frq %n%_%o%{c}{oe} {A}
del /q %n%_%o%_Z.ana %n%_%o%_Z.frq 2>nul
)");
}

// The envelope needs a value for each analysis window, which only an analysis can give.
void AddSpectrumFromThreeParts(CellScript& script)
{
    const QStringList inputs = script.FurtherInputs();
    script.Derive(".frq");
    if (inputs.isEmpty())
        script.Derive(".for");
    script.Set("formants", inputs.isEmpty() ? "%2_%3" + script.Value("c1") + ".for" : Literal(inputs.first()));
    if (FileTypeOf(inputs.value(1)) == FileType::Envelope) {
        script.Set("envelope", Literal(inputs[1]));
        script.AddPerChannel("{P} {F} %2_%3{c}.frq {formants} {envelope} %n%_%o%{c}.ana {A}");
        return;
    }
    script.Set("otherAnalysis", Literal(PathWithoutExt(inputs.value(0)) + ".ana"));
    script.AddPerChannel(R"(
if exist %n%_%o%E.evl del /q %n%_%o%E.evl
if exist %2_%3{c}.ana (
  repitch analenv %2_%3{c}.ana %n%_%o%E.evl
) ELSE (
  repitch analenv {otherAnalysis} %n%_%o%E.evl
)
{P} {F} %2_%3{c}.frq {formants} %n%_%o%E.evl %n%_%o%{c}.ana {A}
del /q %n%_%o%E.evl
)");
}

void AddDataCommand(CellScript& script)
{
    script.Derive(script.Value("ie"));
    // The conversion fails on unpitched windows, so they are bridged first.
    script.AddPerChannel(!script.Is(process::PitchToBreakpoints) ? kCommand : R"(
if exist %n%_%o%X.frq del /q %n%_%o%X.frq
repitch interp 2 %2_%3{c}.frq %n%_%o%X.frq
{P} {F} %n%_%o%X.frq  %n%_%o%{c}{oe} {A}
del /q %n%_%o%X.frq
)");
}

QString PitchSynchronousCommand(const CellScript& script)
{
    if (script.Is(process::PitchTrace))
        return "ptobrk withzeros %2_%3{c}.frq %n%_%o%{c}.pch 20";

    QString line = "{P} %2_%3{c}.wav";
    if (script.Is(kTakeSecondSound))
        line += " {I2}";
    if (!script.Is(process::LocateGrain))
        line += " %n%_%o%{c}.wav";
    if (script.Is(kWithoutTrace))
        return line + " {A}";
    if (script.Is(kDataBeforeTrace))
        line += " {F}";
    line += script.Is(kTakeSecondTrace) ? " %n%_%o%.ptr %n%_%o%S.ptr {A}" : " %n%_%o%.ptr {A}";
    return "ptobrk withzeros %2_%3{c}.frq %n%_%o%.ptr 20\n" + line + "\ndel /q %n%_%o%.ptr";
}

/// The second input is chosen by its pitch data; the program wants that trace and the sound that it belongs to.
void AddSecondTrace(CellScript& script)
{
    const QString pitch = UseSecondInput(script);
    const QString sound = PathWithoutExt(pitch) + ".wav";
    script.Set("pitch", Literal(pitch));
    script.Set("analysis", Literal(PathWithoutExt(pitch) + ".ana"));
    script.Set("I2", Literal(sound));
    const QString extraction = ChannelInputLine(sound);
    script.AddIf(!extraction.isEmpty(), "if exist {S}.wav " + extraction);
    script.Add(R"(
if NOT exist {I2} pvoc synth {analysis} {I2}
ptobrk withzeros {pitch} %n%_%o%S.ptr 20
)");
}

} // namespace

void Analysis(CellScript& script)
{
    script.Set("pvoc", EscapeWords(PvocArguments(script.State().Analysis)));
    script.AddSections([&] {
        script.AddIf(script.InMultiSection(), "if NOT exist %2_%3_c1.ana call splitchans.bat %1 %2 %3");
        script.AddPerChannel(R"(
if exist %2_%3{c}.ana (
  copy %2_%3{c}.ana %n%_%o%{c}.ana
) ELSE (
  pvoc anal 1 %2_%3{c}.wav %n%_%o%{c}.ana {pvoc}
)
)");
        script.AddIf(script.InMultiSection(), "del /q %2_%3_c*.wav 2>nul");
    });
}

void Synthesis(CellScript& script)
{
    script.Add(R"(
if exist %2_%3.wav (
  copy %2_%3.wav %n%_%o%.wav
  goto:eof
)
)");
    script.AddSections([&] {
        script.AddPerChannel("pvoc synth %2_%3{c}.ana %n%_%o%{c}.wav");
        script.AddIf(script.InMultiSection(), "call interleave.bat %1 %2 %3 %n% %o%");
    });
}

void Spectral(CellScript& script)
{
    script.Set("ie", ".ana");
    const bool audible = script.Run().OutFileKind <= FileType::Analysis;
    script.AddSections([&] {
        if (audible)
            AddSelectionCut(script);
        script.Derive(".ana");
        if (script.Is(kTakeOwnPitch))
            script.Derive(".frq");
        script.AddPerChannel(SpectralCommand(script));
        if (audible) {
            script.Add("call pvs.bat %1 %n% %o%");
            AddSpectralEnding(script);
        }
    });
}

// Each channel meets the same channel of the second input if it has one, else its first or only channel.
void SecondInput(CellScript& script)
{
    const QString second = UseSecondInput(script);
    if (script.Is(kTakeRatios) && HoldsFrequencies(script.InTempFolder(second))) {
        script.Refuse("This process needs transposition ratios, but the second input holds frequencies.\n"
                      "Please convert it with Breakpoint to Ratio and choose that cell.");
    }
    const bool singleFormant = script.Is(kTakeOneFormant) && AddSingleFormant(script, second);
    script.AddSections([&] {
        script.Derive(script.Value("ie"));
        const auto command = [](const QString& other) {
            return "  {P} {F} %2_%3{c}{ie} " + other + " %n%_%o%{c}{oe} {A}\n";
        };
        const QString sameChannel = "if exist {S}{c}{e2} (\n" + command("{S}{c}{e2}") + ") ELSE ";
        script.AddPerChannel((script.InMultiSection() ? sameChannel : QString()) + "if exist {S}_c1{e2} (\n" +
                             command("{S}_c1{e2}") + ") ELSE (\n" + command("{S}{e2}") + ")");
        script.AddIf(singleFormant, "del /q %n%_%o%F.for");
    });
}

void Extraction(CellScript& script)
{
    const bool fromSound = script.Value("ie") == ".wav";
    script.AddSections([&] {
        const bool split = fromSound && script.InMultiSection();
        AddSelectionCut(script);
        script.Derive(script.Value("ie"));
        script.AddIf(split, "call splitchans.bat %1 %2 %3");
        script.AddPerChannel(!script.Is(kWriteTestTone) ? kCommand : R"(
if exist %n%_%o%pch{c}.ana del /q %n%_%o%pch{c}.ana
{P} {F} %2_%3{c}.ana %n%_%o%pch{c}.ana %n%_%o%{c}{oe} {A}
)");
        script.AddIf(split, "del /q %2_%3_c*.wav");
        AddSelectionRestore(script);
    });
}

void Glide(CellScript& script)
{
    UseSecondInput(script);
    script.AddSections([&] {
        script.Derive(".ana");
        script.AddPerChannel([&](const CDPStrRec& set) {
            const QStringList words = TokenizeCommandLine(set.Params);
            script.Set("duration", Literal(words.value(0)));
            script.Set("time1", Literal(words.value(1)));
            script.Set("time2", Literal(words.value(2)));
            return R"(
if exist {S}{e2} (
  spec grab {S}{e2} %n%_%o%_gr2.ana {time2}
) ELSE (
  spec grab {S}_c1{e2} %n%_%o%_gr2.ana {time2}
)
spec grab %2_%3{c}.ana %n%_%o%_gr1.ana {time1}
morph glide %n%_%o%_gr1.ana %n%_%o%_gr2.ana %n%_%o%{c}.ana {duration}
del /q %n%_%o%_gr1.ana %n%_%o%_gr2.ana
)";
        });
    });
}

void DerivedData(CellScript& script)
{
    script.AddSections([&] {
        if (script.Is(kKeepFormants))
            AddNewPitchWithFormants(script);
        else if (script.Is(process::NoiseToSilence))
            AddNoiseToSilence(script);
        else if (script.Is(process::MakeSpectrumWithEnvelope))
            AddSpectrumFromThreeParts(script);
        else
            AddDataCommand(script);
    });
}

// The pitch is followed afresh each time, with the current settings, unless the cell has pitch data of its own.
void PitchSynchronous(CellScript& script)
{
    const bool takesSound = !script.Is(process::PitchTrace);
    const bool makesSound = takesSound && !script.Is(process::LocateGrain);
    script.Add("del /q %n%_%o%.ptr %n%_%o%S.ptr 2>nul");
    script.AddSections([&] {
        if (takesSound)
            script.Derive(".wav");
        AddSelectionCut(script);
        script.Add(R"(
set hadana=0
set hadfrq=0
if exist %2_%3{c1}.ana set hadana=1
if exist %2_%3{c1}.frq set hadfrq=1
)");
        if (!script.Is(kWithoutTrace))
            script.Derive(".frq");
        script.AddIf(takesSound && script.InMultiSection(), "call splitchans.bat %1 %2 %3");
        if (script.Is(kTakeSecondTrace))
            AddSecondTrace(script);
        else
            AddMonoInputs(script);
        script.AddPerChannel(PitchSynchronousCommand(script));
        if (takesSound && script.InMultiSection())
            script.Add(makesSound ? "call interleave.bat %1 %2 %3 %n% %o%" : "del /q %2_%3_c*.wav");
        script.AddIf(script.Is(kTakeSecondTrace), "del /q %n%_%o%S.ptr");
        script.Add(R"(
if %hadana% EQU 0 del /q %2_%3.ana %2_%3_c*.ana 2>nul
if %hadfrq% EQU 0 del /q %2_%3.frq %2_%3_c*.frq 2>nul
)");
        if (makesSound) {
            AddBalance(script);
            AddSelectionPaste(script);
        } else {
            AddSelectionRestore(script);
        }
    });
}

} // namespace kv::templates
