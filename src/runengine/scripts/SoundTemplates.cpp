#include "platform/text/Text.h"
#include "runengine/scripts/Subroutines.h"
#include "runengine/scripts/Templates.h"
#include "workspace/processes/ProcessNumbers.h"

#include <algorithm>

namespace kv::templates {
namespace {

constexpr ProcessSet kSecondInputFirst{"148, 2111, 2113"};
constexpr ProcessSet kOutputFirst{"310, 322"};
constexpr ProcessSet kRepeatChannels{"323-324"};
constexpr ProcessSet kMonoSecondInputs{"2153, 2168"};
constexpr ProcessSet kGarbleMonoWithStereo{"1691, 2016"};
constexpr ProcessSet kMonoOnly{"1401, 2785"};
constexpr ProcessSet kAtMostStereo{"1591"};
constexpr ProcessSet kWantQuad{"313, 316, 1621, 1959, 1966, 2159, 2210"};
constexpr ProcessSet kWantStereo{"1957, 1963, 2015, 2157-2158, 2216, 2820-2821"};
// Each channel becomes a stereo or multichannel sound of its own, and these are mixed rather than interleaved.
constexpr ProcessSet kMixChannelOutputs{
    "124-137, 196, 199, 301-302, 312, 1193, 1223, 1241-1243, 1493, 1942, "
    "1964-1965, 1967-1969, 1982-1983, 1992, 2017, 2183, 2750-2752, 2776-2777, 2831"};
// Their moving mode sends each channel's pulses round eight speakers.
constexpr ProcessSet kEightChannelsInMode4{"2760-2761"};
constexpr int kMovingMode = 4;

bool MixesChannelOutputs(const CellScript& script)
{
    return script.Is(kMixChannelOutputs) || (script.Is(kEightChannelsInMode4) && script.Command().Mode == kMovingMode);
}

bool RunsAny(const CellScript& script, std::initializer_list<const char*> programs)
{
    return std::ranges::any_of(programs, [&](const char* words) { return script.Runs(words); });
}

bool TakesOnlyMono(const CellScript& script)
{
    return script.Is(kMonoOnly) || RunsAny(script, {"fractal wave 2", "mchanpan mchanpan 3"});
}

/// These number further files by changing the end of the output's name, which would give other cells' names.
bool NumbersItsOutputs(const CellScript& script)
{
    return RunsAny(script, {"modify loudness 8", "grain r_extend 3", "sfedit twixt 4"});
}

/// Their further inputs are optional on the page, but these insist on two sounds, which may be the same one.
bool NeedsTwoSounds(const CellScript& script)
{
    return RunsAny(script, {"sfedit joinseq", "sfedit joindyn", "madrid madrid 2", "shifter shifter 2",
                            "newtex newtex 2", "motor motor 3", "motor motor 6", "motor motor 9"});
}

/// The interleaver's layout flag goes before the output; the rest of the line is inputs.
QString InterleaveLine(const CellScript& script, const QString& inputs)
{
    const QString layout = script.Command().Flags.contains("-t") ? "{F}" : "-t1";
    return "{P} " + layout + "  %n%_%o%{oe} " + inputs;
}

QString OwnOutputName(const CellScript& script, const QString& line)
{
    if (!OpensOutputWithoutExtension(script))
        return line;
    const QString output = line.contains("%n%_%o%{c}{oe}") ? "%n%_%o%{c}{oe}" : "%n%_%o%{c}.wav";
    return ThroughScratchOutput(line, output, "%n%_X{c}.wav");
}

QString RepeatedChannels(const CellScript& script)
{
    const int channels = ToInt(script.Command().Params).value_or(1);
    const int copies = script.Is(process::RepeatStereo) ? channels / 2 : channels;
    if (copies <= 1)
        return "copysfx -t1 %2_%3.wav %n%_%o%.wav";
    return InterleaveLine(script, QString("%2_%3.wav ").repeated(std::min(copies, kMaxScriptChannels)));
}

QString CommandLines(const CellScript& script, const CDPStrRec& set)
{
    if (script.Is(kSecondInputFirst))
        return "{P} {I2} %2_%3{c}.wav %n%_%o%{c}.wav {A}";
    if (script.Is(kOutputFirst))
        return InterleaveLine(script, "%2_%3.wav {I2} {A}");
    if (script.Is(kRepeatChannels))
        return RepeatedChannels(script);
    if (script.Is(process::CopiedCell))
        return "{P} {F} %2_%3{c}.wav  %n%_%o%{c}.wav";
    if (script.Is(process::ChangeFormat)) // it rewrites the file that it is given
        return "copysfx -t1 %2_%3.wav %n%_%o%.wav\n{P} {F} {A} %n%_%o%.wav";
    // It cannot write 24 bits from a WAV file whose header names the speakers, which a plain copy names none of.
    // A sound of 24 bits in AIFF, which copysfx cannot read, names none either.
    if (script.Is(process::ExtractPair))
        return R"(if exist %n%_%o%S.wav del /q %n%_%o%S.wav
copysfx -t0 %2_%3.wav %n%_%o%S.wav
if NOT exist %n%_%o%S.wav copy %2_%3.wav %n%_%o%S.wav
{P} {F} %n%_%o%S.wav %n%_%o%.wav {A}
del /q %n%_%o%S.wav)";
    if (script.Is(process::JoinList))
        return "{P} {F} {list} %n%_%o%.wav";
    // Where the last piece would run on to the end through silence, it loses count of its pieces: it refuses to sort
    // by loudness and makes hours of sound of the other orders. So the silence at the end is cut off first.
    if (script.Is(process::Sorter))
        return R"(if exist %n%_%o%T{c}.wav del /q %n%_%o%T{c}.wav
housekeep extract 3 %2_%3{c}.wav %n%_%o%T{c}.wav -g0 -b
{P} {F} %n%_%o%T{c}.wav %n%_%o%{c}{oe} {A}
del /q %n%_%o%T{c}.wav)";
    if (script.Is(process::MixToMono)) // it refuses a sound that is mono already
        return "if %1 EQU 1 copy %2_%3.wav %n%_%o%.wav\nif %1 GTR 1 {P} {F} %2_%3.wav %n%_%o%.wav {A}";
    if (NeedsTwoSounds(script) && script.FurtherInputs().isEmpty())
        return OwnOutputName(script, "{P} {F} %2_%3{c}.wav %2_%3{c}.wav %n%_%o%{c}.wav {A}");
    if (NumbersItsOutputs(script))
        return "{P} {F} %2_%3{c}.wav {I2} %n%_%o%_0{c}_0.wav {A}\nrename %n%_%o%_0{c}_0.wav %n%_%o%{c}.wav";

    QString line = "{P} {F} %2_%3{c}.wav {I2} %n%_%o%{c}{oe} {A}";
    if (script.Runs("submix merge")) {
        // Its default end time overflows, and the peak that it writes in the header is nonsense, which a copy mends.
        return "if exist %n%_%o%M{c}.wav del /q %n%_%o%M{c}.wav\n"
               "{P} {F} %2_%3{c}.wav {I2} %n%_%o%M{c}.wav {A}" +
               QString(set.Params.contains("-e") ? "" : " -e2000") +
               "\ncopysfx %n%_%o%M{c}.wav %n%_%o%{c}{oe}\ndel /q %n%_%o%M{c}.wav";
    }
    if (script.Runs("wrappage")) // it fails while its scratch file is there
        line.prepend("if exist cdptest1.wav del /q cdptest1.wav\n");
    if (script.Runs("matrix matrix 1"))
        line.prepend("if exist %n%_%o%{c}.txt del /q %n%_%o%{c}.txt\n");
    return OwnOutputName(script, line);
}

void AddCommand(CellScript& script)
{
    // The buffer, counted in kilobytes, has to hold the whole input for the iterated filter; a grain, or a waveset,
    // has to fit in one of the buffers of the grain and waveset programs, or the grains after it are lost and a long
    // waveset, such as a pause in speech makes, stops the run. The default is too small for either.
    const bool needsWholeInput = script.Is(process::IteratedFilter) || script.Runs("grain") || script.Runs("distort");
    // An analysis that is resynthesised for the process has no such sound, only its channels; it keeps the default.
    script.AddIf(needsWholeInput,
                 "setlocal\nif exist %2_%3.wav for %%F in (%2_%3.wav) do set /a CDP_MEMORY_BBSIZE=%%~zF/128+1000");
    script.AddPerChannel([&](const CDPStrRec& set) { return CommandLines(script, set); });
    script.AddIf(needsWholeInput, "endlocal");
}

/// The process on the input as it is, or on each channel within the multichannel section.
void AddProcessing(CellScript& script, bool monoInputs)
{
    AddSelectionCut(script);
    script.AddIf(script.InMultiSection(), "call splitchans.bat %1 %2 %3");
    if (monoInputs)
        AddMonoInputs(script);
    else
        AddChannelInputs(script);
    AddCommand(script);
    if (script.InMultiSection())
        script.Add(MixesChannelOutputs(script) ? "call mixmany.bat %1 %2 %3 %n% %o%"
                                               : "call interleave.bat %1 %2 %3 %n% %o%");
    AddBalance(script);
    AddSelectionPaste(script);
}

void AddChannelByChannel(CellScript& script, int directChannels)
{
    if (script.HasChannelSets() || TakesOnlyMono(script))
        directChannels = 1;
    script.AddSections(
        [&] {
            const bool direct = !script.InMultiSection();
            const bool toQuad = direct && script.Is(process::Antiphonal) && script.FurtherInputs().isEmpty();
            if (direct)
                script.Derive(".wav");
            script.AddIf(toQuad, "if %1 EQU 1 call mstoq.bat %1 %2 %3");
            AddProcessing(script, !direct || directChannels == 1);
            if (toQuad)
                AddConversionRestore(script);
        },
        directChannels);
}

// Silence cannot be written up to the very end, so there the sound is cut short and padded instead; silence over
// the whole sound comes out twice as long, so it is cut back to the sound's length.
void AddOverwriteSilence(CellScript& script)
{
    if (!script.Run().SegEndsAtFileEnd) {
        script.Add("{P} %2_%3.wav %n%_%o%.wav %segb% %segln% -w0 -o");
    } else if (ToReal(script.Run().SegStart).value_or(0) <= 0) {
        script.Add(R"(
if exist %n%_%o%C.wav del /q %n%_%o%C.wav
{P} %2_%3.wav %n%_%o%C.wav %segb% %segln% -w0 -o -s
sfedit cut 1 %n%_%o%C.wav %n%_%o%.wav 0 %segln% -w0
if exist %n%_%o%C.wav del /q %n%_%o%C.wav
)");
    } else {
        script.Add(R"(
if exist %n%_%o%C.wav del /q %n%_%o%C.wav
sfedit cut 1 %2_%3.wav %n%_%o%C.wav 0 %segb% -w0
silend silend 1 %n%_%o%C.wav %n%_%o%.wav %segln%
if exist %n%_%o%C.wav del /q %n%_%o%C.wav
)");
    }
    AddBalance(script);
}

// A mono first input is garbled by a wider second one. The second is measured when the batch runs, because a
// patch may be given other sources.
void AddMatchToSecondInput(CellScript& script)
{
    AddChannelInputs(script);
    script.Add(R"(
set chans=1
if %1 EQU 1 (
  copy {I2} %n%_%o%T.wav >nul
  call countchans.bat %n%_%o%T
  del /q %n%_%o%T.wav
)
if %chans% GTR 2 (
  echo ERROR: A mono sound cannot be combined with a multichannel one. Make the multichannel sound the first input.
  goto:eof
)
if %chans% EQU 2 call mqtos.bat %1 %2 %3
)");
}

/// The line that gives the input the channel format that the program takes; empty when any will do.
QString ConversionLine(const CellScript& script)
{
    if (script.Is(kWantQuad))
        return "if %1 LEQ 2 call mstoq.bat %1 %2 %3";
    if (script.Is(process::MultichannelShred))
        return "if %1 EQU 1 call mstoq.bat %1 %2 %3";
    if (script.Is(kWantStereo))
        return "if %1 NEQ 2 call mqtos.bat %1 %2 %3";
    if (script.Is(process::SilenceChannel))
        return "if %1 EQU 1 call mqtos.bat %1 %2 %3";
    if (script.Is(process::MonoToMultichannel))
        return "if %1 GTR 1 call monomix.bat %1 %2_%3";
    return {};
}

// The program reads a text list of sounds: the one that the parameters name, or else that of the inputs.
void AddJoinList(CellScript& script)
{
    if (!script.Command().Params.trimmed().isEmpty())
        script.Set("list", script.Value("A"));
    else if (script.FurtherInputs().isEmpty())
        script.Refuse("This process joins two or more sounds.\nPlease give it a text file that lists them.");
    else
        AddInputList(script, "%2_%3.wav");
}

} // namespace

void Sound(CellScript& script)
{
    if (script.HasChannelSets() || TakesOnlyMono(script) || script.Is(kAtMostStereo)) {
        AddChannelByChannel(script, 2);
        return;
    }
    script.Derive(".wav");
    if (script.Is(process::OverwriteSilence)) {
        AddOverwriteSilence(script);
        return;
    }
    if (script.Is(process::JoinList)) {
        AddJoinList(script);
        if (!script.Refusal().isEmpty())
            return;
    }
    const QString conversion = ConversionLine(script);
    const bool matchSecond = script.Is(kGarbleMonoWithStereo) && !script.FurtherInputs().isEmpty();
    script.AddIf(!conversion.isEmpty(), conversion);
    if (matchSecond)
        AddMatchToSecondInput(script);
    AddProcessing(script, script.Is(kMonoSecondInputs));
    if (matchSecond || !conversion.isEmpty())
        AddConversionRestore(script);
}

void MonoSound(CellScript& script)
{
    AddChannelByChannel(script, 1);
}

void StereoSound(CellScript& script)
{
    AddChannelByChannel(script, 2);
}

} // namespace kv::templates
