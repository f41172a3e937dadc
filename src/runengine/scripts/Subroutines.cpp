/*
 * Writes the batch lines that several cell batches share, in two stages. While a template writes
 * its body, the Add functions put in CALLs behind a run-time test such as %sege% or %optbal%. Once
 * the body is complete, the Append functions search the lines for those CALLs and add just the
 * subroutines they need. That order matters: the subroutines must follow the body's goto:eof, so
 * that they are reached by CALL alone. They pass sounds to each other through file names, with the
 * suffixes C, P and P2.
 */
#include "runengine/scripts/Subroutines.h"

#include "platform/audio/SoundFile.h"
#include "platform/files/Paths.h"
#include "workspace/grid/ChannelFiles.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv {
namespace {

// Their output may have another channel count than their input, by their nature or by a parameter.
constexpr ProcessSet kChangeChannels{
    "124-137, 169, 196, 199, 260, 301-303, 312-313, 320, 1193, 1223, 1241-1243, 1493, 1691-1692, 1942, 1964-1969, "
    "1982-1983, 1992, 2016-2017, 2183, 2216-2217, 2750-2752, 2760-2761, 2773, 2776-2777, 2820-2821, 2831"};

// A run that was stopped half way has left the whole sound set aside, so that is put back first.
constexpr auto kSetAside = R"(

:segcut
if exist %2_%3C.wav CALL :segrestore %1 %2 %3
if NOT exist %2_%3.wav call pvs.bat %1 %2 %3
for %%E in (wav ana frq for) do (
  if exist %2_%3.%%E ren %2_%3.%%E %2_%3C.%%E
  for /l %%K in (1, 1, %1) do if exist %2_%3_c%%K.%%E ren %2_%3_c%%K.%%E %2_%3C_c%%K.%%E
)
del /q %n%_%o%P.wav %n%_%o%P2.wav %n%_%o%C.wav 2>nul
)";

// The whole sound's C file is the sign that something is set aside; without it nothing is touched,
// so a second call does no harm. The Selection's files are deleted first because ren does not
// overwrite. That also clears data derived from the Selection for which the whole sound has no
// counterpart.
constexpr auto kRestore = R"(

:segrestore
if NOT exist %2_%3C.wav EXIT /B
for %%E in (wav ana frq for) do (
  del /q %2_%3.%%E %2_%3_c*.%%E 2>nul
  if exist %2_%3C.%%E ren %2_%3C.%%E %2_%3.%%E
  for /l %%K in (1, 1, %1) do if exist %2_%3C_c%%K.%%E ren %2_%3C_c%%K.%%E %2_%3_c%%K.%%E
)
EXIT /B
)";

// Only the processed file tells how many channels it has, so the two parts are matched after the process. The rest
// of the sound follows the result, except that a mono result is spread over the channels of the rest.
constexpr auto kMatchChannels = R"(

:matchchans
call countchans.bat %n%_%o%P
set restchans=%chans%
call countchans.bat %n%_%o%C
if %chans% EQU %restchans% EXIT /B
if %chans% EQU 1 (
  CALL :toquad %n%_%o%C 1 %restchans%
) ELSE if %chans% EQU 2 (
  CALL :tostereo %restchans%
) ELSE (
  CALL :toquad %n%_%o%P %restchans% %chans%
)
EXIT /B

:tostereo
call mqtos.bat %1 %n% %o%P
del /q %n%_%o%PO.wav
EXIT /B

:: Repeats the %2 channels of %1.wav in turn until it has %3, which may be more or fewer than four
:toquad
if %2 EQU 1 (
  ren %1.wav %1_c1.wav
) ELSE (
  for /l %%K in (1, 1, %2) do housekeep chans 1 %1.wav %%K
  del /q %1.wav
)
set sources=
for /l %%K in (1, 1, %3) do CALL :addsource %1 %2 %%K
interlx -t1 %1.wav %sources%
del /q %1_c*.wav
EXIT /B

:addsource
set /a "channel=(%3-1) %% %2 + 1"
set sources=%sources% %1_c%channel%.wav
EXIT /B
)";

// Finds the text anywhere in a line, so a CALL that follows an if counts too.
bool Calls(const CellScript& script, const QString& label)
{
    return !script.Lines().filter("CALL " + label).isEmpty();
}

// CDP can neither excise a whole sound nor insert at its very end. A little silence added first avoids both, and
// covers an end time that lies a hair past the last sample.
void AppendCut(CellScript& script, bool keepRest)
{
    const bool padded = script.Run().SegEndsAtFileEnd;
    // The set-aside sound must stay as it was, so the silence goes into a P2 copy, and both the
    // cut and the excision then read that copy.
    script.Set("whole", padded ? "%n%_%o%P2.wav" : "%2_%3C.wav");
    script.Set("margin", QString::number(kSelectionEndMargin));
    script.Add(kSetAside);
    script.AddIf(padded, "silend silend 1 %2_%3C.wav {whole} {margin}");
    // The Selection takes the input's ordinary name, which kSetAside has just freed, so the
    // template's lines work on it unchanged.
    script.Add("sfedit cut 1 {whole} %2_%3.wav %segb% %sege% -w0");
    // The P file is the rest of the sound, into which :segpaste inserts the output.
    script.AddIf(keepRest, "sfedit excise 1 {whole} %n%_%o%P.wav %segb% %sege% -w0");
    // Without padding, {whole} is the set-aside sound itself, which :segrestore still needs.
    script.AddIf(padded, "del /q {whole}");
    script.Add("EXIT /B");
}

// The restore comes first, so the input is whole again even when the process made no output. An
// output is renamed to its C name, which frees its own name for the joined sound. For example, a
// Selection from 2 to 4 s of a 10 s sound leaves a rest of 8 s, and a 3 s output inserted at 2 s
// gives 11 s.
void AppendPaste(CellScript& script)
{
    const bool match = script.Is(kChangeChannels);
    script.Add(R"(

:segpaste
CALL :segrestore %1 %2 %3
if exist %n%_%o%.wav (
  ren %n%_%o%.wav %n%_%o%C.wav
)");
    // Stands inside the open if block, so channels are matched only when there is an output to
    // insert, and after the rename, since :matchchans reads the C name.
    script.AddIf(match, "  CALL :matchchans");
    script.Add(R"(
  sfedit insert 1 %n%_%o%P.wav %n%_%o%C.wav %n%_%o%.wav %segb% -w0
)
del /q %n%_%o%C.wav %n%_%o%P.wav 2>nul
EXIT /B
)");
    // In :addsource, going from 2 channels to 5 takes (K-1) %% 2 + 1 for K from 1 to 5, which
    // gives channels 1 2 1 2 1.
    script.AddIf(match, kMatchChannels);
}

} // namespace

void AddSelectionCut(CellScript& script)
{
    script.Add("if %sege% GTR 0 CALL :segcut %1 %2 %3");
}

void AddSelectionPaste(CellScript& script)
{
    script.Add("if %sege% GTR 0 CALL :segpaste %1 %2 %3");
}

// Writes no CALL to :segpaste, so AppendSegmentSubroutines leaves out both the excision and the
// paste.
void AddSelectionRestore(CellScript& script)
{
    script.Add("if %sege% GTR 0 CALL :segrestore %1 %2 %3");
}

void AddBalance(CellScript& script)
{
    if (!script.Run().BalanceOption)
        return;
    // :balance takes the input's .wav as its reference, so this comes ahead of the CALL.
    script.Derive(".wav");
    script.Add("if %optbal% EQU 1 CALL :balance %2 %3 %n% %o%");
}

void AddConversionRestore(CellScript& script)
{
    script.Add(R"(
if exist %2_%3O.wav (
  del /q %2_%3.wav
  ren %2_%3O.wav %2_%3.wav
)
)");
}

bool OpensOutputWithoutExtension(const CellScript& script)
{
    constexpr const char* kPrograms[] = {"ceracu",   "fracture", "impulse", "madrid",    "multiosc",
                                         "newsynth", "newtex",   "shifter", "synspline", "tesselate"};
    return std::ranges::any_of(kPrograms, [&](const char* program) { return script.Runs(program); });
}

QString ThroughScratchOutput(const QString& line, const QString& output, const QString& scratch)
{
    // Deleting the scratch file first keeps a leftover from an earlier run from being renamed as
    // this run's result if the program fails. The replacement is made in a copy, since replace
    // works in place.
    return "del /q " + scratch + " 2>nul\n" + QString(line).replace(output, scratch) + "\nrename " + scratch + ' ' +
           output;
}

QString ChannelInputLine(const QString& name)
{
    static const QRegularExpression kChannelSound(R"(^(~[A-Z]_\d+)_c(\d+)\.wav$)");
    const QRegularExpressionMatch match = kChannelSound.match(name);
    if (!match.hasMatch())
        return {};
    // For ~A_3_c2.wav this gives: if NOT exist ~A_3_c2.wav housekeep chans 1 ~A_3.wav 2
    return "if NOT exist " + name + " housekeep chans 1 " + match.captured(1) + ".wav " + match.captured(2);
}

void AddChannelInputs(CellScript& script)
{
    for (const QString& name : script.FurtherInputs()) {
        const QString line = ChannelInputLine(name);
        script.AddIf(!line.isEmpty(), line);
    }
}

void AddMonoInputs(CellScript& script)
{
    AddChannelInputs(script);
    QStringList names;
    bool replaced = false;
    for (const QString& name : script.FurtherInputs()) {
        const auto sound =
            FileTypeOf(name) == FileType::Sound ? SoundFile::Open(script.InTempFolder(name)) : std::nullopt;
        // The test is made while the batch is written, not when it runs. A file that cannot be
        // opened yet keeps its name, which suits a missing channel sound that AddChannelInputs has
        // arranged to make.
        if (!sound || sound->Format().Channels == 1) {
            names << Literal(name);
            continue;
        }
        names << Literal(PathWithoutExt(name) + "_c1.wav");
        script.Set("wide", Literal(name));
        script.Set("mono", names.last());
        script.Add("if NOT exist {mono} housekeep chans 1 {wide} 1");
        replaced = true;
    }
    // {I2} is set anew only when a name has changed; the inputs keep their order.
    if (replaced)
        script.Set("I2", names.join(' '));
}

void AppendSegmentSubroutines(CellScript& script)
{
    if (!script.Run().SegmentMode || !Calls(script, ":segcut"))
        return;
    const bool pasted = Calls(script, ":segpaste");
    AppendCut(script, pasted);
    // Needed with or without a paste, because :segcut itself calls :segrestore.
    script.Add(kRestore);
    if (pasted)
        AppendPaste(script);
}

void AppendBalanceSubroutine(CellScript& script)
{
    // The unbalanced output waits under its B name. If the loudness step fails, its partial file
    // is deleted and the B file gets the output's name back, so a failed balance does not cost the
    // user the result.
    script.AddIf(Calls(script, ":balance"), R"(

:balance
if NOT exist %3_%4.wav EXIT /B
if exist %3_%4B.wav del /q %3_%4B.wav
ren %3_%4.wav %3_%4B.wav
modify loudness 5 %3_%4B.wav %1_%2.wav %3_%4.wav
if errorlevel 1 del /q %3_%4.wav 2>nul
if NOT exist %3_%4.wav ren %3_%4B.wav %3_%4.wav
if exist %3_%4B.wav del /q %3_%4B.wav
EXIT /B
)");
}

} // namespace kv
