/*
 * Holds the helper batches as templates and fills them with the CDP folder and the user's analysis
 * settings. The batches lean on one another through call: getfrq.bat, getpch.bat and getfmt.bat go
 * through pva.bat for the analysis, getevl.bat and getenv.bat go through pvs.bat for the sound,
 * and those two use splitchans.bat and interleave.bat to pass between one sound and its channel
 * files. Renaming one or changing its arguments therefore affects the other helpers as well as the
 * cell batches. The argument functions at the end turn the settings into the words that the
 * templates insert.
 */
#include "runengine/scripts/HelperScripts.h"

#include "runengine/scripts/ScriptText.h"

namespace kv {
namespace {

// One row of the table below. The table is the single source for the texts, the list of names and
// the lookup by extension, so a new helper needs only a new row.
struct HelperTemplate {
    // The batch's file name, exactly as the call lines write it.
    const char* Name;
    // The extension, with its dot, of the file that the batch makes for a cell. Empty for batches
    // that are only called as steps, which keeps them out of the lookup by extension.
    const char* Makes;
    // The batch text. Words in braces are filled in by HelperScripts; %1, %2 and so on stay as
    // batch arguments, and %%K is a loop variable.
    const char* Lines;
};

// CDP refuses to overwrite a file, so each helper does nothing when its result is there and removes its own scraps.
constexpr HelperTemplate kHelpers[] = {
    {"pva.bat", ".ana", R"(
{path}
if %1 GTR 1 goto :multi
if NOT exist %2_%3.ana  pvoc anal 1 %2_%3.wav %2_%3.ana {pvoc}
goto:eof

:multi
if exist %2_%3_c1.ana if exist %2_%3_c%1.ana goto:eof
call splitchans.bat %1 %2 %3
for /l %%K in (1, 1, %1) do (
  if NOT exist %2_%3_c%%K.ana pvoc anal 1 %2_%3_c%%K.wav %2_%3_c%%K.ana {pvoc}
)
if exist %2_%3.wav del /q %2_%3_c*.wav 2>nul
goto:eof
)"},
    {"pvs.bat", ".wav", R"(
{path}
if exist %2_%3.wav goto:eof
if %1 GTR 1 goto :multi
pvoc synth %2_%3.ana %2_%3.wav
goto:eof

:multi
for /l %%K in (1, 1, %1) do (
  if NOT exist %2_%3_c%%K.wav pvoc synth %2_%3_c%%K.ana %2_%3_c%%K.wav
)
call interleave.bat %1 %2 %3 %2 %3
goto:eof
)"},
    {"getfrq.bat", ".frq", R"(
{path}
echo off
if %1 GTR 1 goto :multi
if exist %2_%3.frq goto:eof
if NOT exist %2_%3.ana call pva.bat %1 %2 %3
if exist %2_%3pch.ana del /q %2_%3pch.ana
repitch getpitch 1 %2_%3.ana %2_%3pch.ana %2_%3.frq{pitch}
del /q %2_%3pch.ana
goto:eof

:multi
call pva.bat %1 %2 %3
for /l %%K in (1, 1, %1) do if NOT exist %2_%3_c%%K.frq (
  if exist %2_%3pch_c%%K.ana del /q %2_%3pch_c%%K.ana
  repitch getpitch 1 %2_%3_c%%K.ana %2_%3pch_c%%K.ana %2_%3_c%%K.frq{pitch}
  del /q %2_%3pch_c%%K.ana
)
)"},
    {"getpch.bat", ".pch", R"(
{path}
echo off
if %1 GTR 1 goto :multi
if exist %2_%3.brk (
  copy %2_%3.brk  %2_%3.pch
  goto:eof
)

if exist %2_%3.pch goto:eof
if NOT exist %2_%3.ana call pva.bat %1 %2 %3
if exist %2_%3pch.ana del /q %2_%3pch.ana
repitch getpitch 2 %2_%3.ana %2_%3pch.ana %2_%3.pch{pitch}
del /q %2_%3pch.ana
goto:eof

:multi
if exist %2_%3_c1.brk (
  for /l %%K in (1, 1, %1) do copy %2_%3_c%%K.brk  %2_%3_c%%K.pch
  goto:eof
)

call pva.bat %1 %2 %3
for /l %%K in (1, 1, %1) do if NOT exist %2_%3_c%%K.pch (
  if exist %2_%3pch_c%%K.ana del /q %2_%3pch_c%%K.ana
  repitch getpitch 2 %2_%3_c%%K.ana %2_%3pch_c%%K.ana %2_%3_c%%K.pch{pitch}
  del /q %2_%3pch_c%%K.ana
)
)"},
    {"getfmt.bat", ".for", R"(
{path}
echo off
call pva.bat %1 %2 %3
if %1 GTR 1 goto :multi
if NOT exist %2_%3.for formants get %2_%3.ana %2_%3.for -f5
goto:eof

:multi
for /l %%K in (1, 1, %1) do (
  if NOT exist %2_%3_c%%K.for formants get  %2_%3_c%%K.ana %2_%3_c%%K.for -f5
)
)"},
    {"getevl.bat", ".evl", R"(
{path}
echo off
if NOT exist %2_%3.wav call pvs.bat %1 %2 %3
if %1 GTR 1 goto :multi
if NOT exist %2_%3.evl envel extract 1 %2_%3.wav %2_%3.evl {window}
goto:eof

:multi
call splitchans.bat %1 %2 %3
for /l %%K in (1, 1, %1) do (
  if NOT exist %2_%3_c%%K.evl envel extract 1  %2_%3_c%%K.wav %2_%3_c%%K.evl {window}
  del /q %2_%3_c%%K.wav
)
goto:eof
)"},
    {"getenv.bat", ".env", R"(
{path}
echo off
if %1 GTR 1 goto :multi
if exist %2_%3.brk (
  copy %2_%3.brk  %2_%3.env
  goto:eof
)

if NOT exist %2_%3.wav call pvs.bat %1 %2 %3
if NOT exist %2_%3.env envel extract 2 %2_%3.wav %2_%3.env {envelope}
goto:eof

:multi
if exist %2_%3_c1.brk (
  for /l %%K in (1, 1, %1) do copy %2_%3_c%%K.brk  %2_%3_c%%K.env
  goto:eof
)

if NOT exist %2_%3.wav call pvs.bat %1 %2 %3
call splitchans.bat %1 %2 %3
for /l %%K in (1, 1, %1) do (
  if NOT exist %2_%3_c%%K.env envel extract 2  %2_%3_c%%K.wav %2_%3_c%%K.env {envelope}
  del /q %2_%3_c%%K.wav
)
goto:eof
)"},
    {"interleave.bat", "", R"(
:: %1 is no_chans; %2 is i/p row; %3 is i/p col.; %4 is o/p row; %5 is o/p col
{path}
if %1 EQU 2 interlx %4_%5.wav %4_%5_c1.wav %4_%5_c2.wav
{interleaveMany}

del /q %2_%3_c*.wav %4_%5_c*.wav 2>nul
)"},
    {"mixmany.bat", "", R"(
{path}
if %1 EQU 2 submix mergemany %4_%5_c1.wav %4_%5_c2.wav %4_%5.wav
{mixMany}
if %1 GTR 2 (
  copysfx -t1 %4_%5x.wav %4_%5.wav
  del /q %4_%5x.wav
)

del /q %2_%3_c*.wav %4_%5_c*.wav 2>nul
)"},
    {"monomix.bat", "", R"(
{path}
if %1 EQU 1 goto:eof
del /q %2m.wav %2O.wav 2>nul
housekeep chans 4 %2.wav %2m.wav
ren %2.wav %2O.wav
ren %2m.wav %2.wav
goto:eof
)"},
    {"mqtos.bat", "", R"(
:: Convert M or M-C to S  %1 i/p chans %2 input rowname %3 input col
{path}
if %1 EQU 2 goto:eof
del /q %2_%3s.wav %2_%3O.wav %2_%3X.wav %2_%3Y.wav 2>nul
if %1 GTR 2 goto :multi
housekeep chans 5 %2_%3.wav %2_%3s.wav
goto :swap

:multi
call splitchans.bat %1 %2 %3
submix merge %2_%3_c1.wav %2_%3_c3.wav %2_%3X.wav -e2000
if %1 EQU 3 (
  rename %2_%3_c2.wav %2_%3Y.wav
) ELSE (
  submix merge %2_%3_c2.wav %2_%3_c4.wav %2_%3Y.wav -e2000
)
interlx %2_%3s.wav %2_%3X.wav %2_%3Y.wav
del /q %2_%3_c*.wav %2_%3X.wav %2_%3Y.wav 2>nul

:swap
ren %2_%3.wav %2_%3O.wav
ren %2_%3s.wav %2_%3.wav
goto:eof
)"},
    {"mstoq.bat", "", R"(
{path}
if %1 GTR 2 goto:eof
del /q %2_%3q.wav %2_%3O.wav 2>nul
if %1 EQU 2 goto :stereo
interlx -t1  %2_%3q.wav %2_%3.wav %2_%3.wav %2_%3.wav %2_%3.wav
goto :swap

:stereo
call splitchans.bat %1 %2 %3
interlx -t1  %2_%3q.wav %2_%3_c1.wav %2_%3_c2.wav %2_%3_c1.wav %2_%3_c2.wav
del /q %2_%3_c1.wav %2_%3_c2.wav

:swap
ren %2_%3.wav %2_%3O.wav
ren %2_%3q.wav %2_%3.wav
goto:eof
)"},
    // Splitting all channels at once writes only the first of a 24-bit sound, so they are taken out one at a time.
    {"splitchans.bat", "", R"(
:: Makes sure of a sound file for every channel
{path}
set missing=0
for /l %%K in (1, 1, %1) do if NOT exist %2_%3_c%%K.wav set missing=1
if %missing% EQU 0 goto:eof
if exist %2_%3.wav (
  del /q %2_%3_c*.wav 2>nul
  for /l %%K in (1, 1, %1) do housekeep chans 1 %2_%3.wav %%K
  goto:eof
)
for /l %%K in (1, 1, %1) do (
  if NOT exist %2_%3_c%%K.wav pvoc synth %2_%3_c%%K.ana %2_%3_c%%K.wav
)
)"},
    {"countchans.bat", "", R"(
:: Sets chans to the number of channels of the scratch file %1.wav: the highest channel that can be taken out of it
{path}
set chans={maxChannels}
:probe
if %chans% EQU 1 goto :counted
del /q %1_c%chans%.wav 2>nul
housekeep chans 1 %1.wav %chans% >nul 2>&1
if exist %1_c%chans%.wav goto :counted
set /a chans=chans-1
goto :probe
:counted
del /q %1_c*.wav 2>nul
)"},
};

/// One line for each count above two, with {count} and the channel {files} of the output cell.
QString LinePerChannelCount(const QString& line)
{
    // These programs want every channel file named on the command line, so each channel count
    // needs a line of its own. The test for equality lets at most one of them run.
    QStringList lines;
    // Starts with two files because the templates write the line for two channels themselves; the
    // loop adds the third before it makes its first line.
    QString files = "%4_%5_c1.wav %4_%5_c2.wav";
    // For count 3 the interleaving line becomes "if %1 EQU 3 interlx -t1 %4_%5.wav %4_%5_c1.wav
    // %4_%5_c2.wav %4_%5_c3.wav". A sound with more than kMaxScriptChannels channels matches no
    // line, so nothing is joined for it.
    for (int count = 3; count <= kMaxScriptChannels; ++count) {
        files += " %4_%5_c" + QString::number(count) + ".wav";
        lines << FillTemplate(line, {{"count", QString::number(count)}, {"files", files}});
    }
    // Joined into one text so that a single placeholder in the template can stand for the whole
    // group.
    return lines.join('\n');
}

} // namespace

// Only returns the texts; nothing is written to disk here. The folder and the settings become
// fixed words in them, so after a change of either the batches have to be made again to take
// effect.
QList<HelperScript> HelperScripts(const QString& cdpFolder, const AnalysisDefaults& defaults)
{
    // The two envelope entries differ on purpose: {window} serves getevl.bat, which takes only the
    // window, while {envelope} serves getenv.bat and may carry a threshold too. The last two
    // entries are groups of lines and not single words.
    const Placeholders values{
        {"path", PathLine({cdpFolder})},
        {"pvoc", EscapeWords(PvocArguments(defaults))},
        {"pitch", EscapeWords(GetPitchFlags(defaults))},
        {"window", EscapeWords(defaults.EnvWindow)},
        {"envelope", EscapeWords(EnvelopeArguments(defaults))},
        {"maxChannels", QString::number(kMaxScriptChannels)},
        {"interleaveMany", LinePerChannelCount("if %1 EQU {count} interlx -t1 %4_%5.wav {files}")},
        {"mixMany", LinePerChannelCount("if %1 EQU {count} submix mergemany {files} %4_%5x.wav")},
    };
    QList<HelperScript> scripts;
    for (const HelperTemplate& helper : kHelpers)
        scripts.append({helper.Name, FillTemplate(helper.Lines, values)});
    return scripts;
}

// Needs neither folder nor settings, because the names do not depend on them. The order is that of
// the table, as in HelperScripts.
QStringList HelperScriptNames()
{
    QStringList names;
    for (const HelperTemplate& helper : kHelpers)
        names << helper.Name;
    return names;
}

QString HelperForExtension(const QString& extension)
{
    for (const HelperTemplate& helper : kHelpers) {
        // Without the test for an empty extension, a cell without a file type would match the
        // first row that makes nothing, interleave.bat. The comparison is exact: ".pch" finds
        // getpch.bat, but "pch" and ".PCH" find nothing.
        if (!extension.isEmpty() && extension == helper.Makes)
            return helper.Name;
    }
    return {};
}

// The result stands in both the single-channel and the multichannel line of pva.bat, so all
// channels of a sound are analysed with the same settings.
QString PvocArguments(const AnalysisDefaults& defaults)
{
    return "-c" + QString::number(defaults.PvocPoints) + " -o" + defaults.PvocOverlap;
}

// Each flag brings its own leading space, because the templates put {pitch} directly after a file
// name. With all options at their defaults the result is empty and the command ends at that name.
QString GetPitchFlags(const AnalysisDefaults& defaults)
{
    // Letters, settings and defaults are matched by position, so all three must keep the same
    // order, and there may be no more settings than letters. If only the third setting differs and
    // is 60, the result is " -s60".
    constexpr char kFlags[] = "tgsnlh";
    QString flags;
    for (size_t i = 0; i < defaults.Pitch.size(); ++i) {
        if (defaults.Pitch[i] != kDefaultPitchOptions[i])
            flags += QString(" -") + kFlags[i] + defaults.Pitch[i];
    }
    return flags;
}

QString EnvelopeArguments(const AnalysisDefaults& defaults)
{
    // A window of 50 with threshold 0.1 gives "50 -d0.1"; with threshold "0" it gives just "50".
    // The comparison is with the text, so "0.0" is still written out as a threshold.
    return defaults.EnvThreshold == "0" ? defaults.EnvWindow : defaults.EnvWindow + " -d" + defaults.EnvThreshold;
}

} // namespace kv
