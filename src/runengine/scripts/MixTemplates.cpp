#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/scripts/Subroutines.h"
#include "runengine/scripts/Templates.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QRegularExpression>

#include <algorithm>

namespace kv::templates {
namespace {

// These only write a multichannel mixfile for the user; the others go on to mix it.
constexpr ProcessSet kWriteMixfile{"1772-1777, 1841-1846"};
constexpr ProcessSet kReadSoundList{"1777, 1846, 2214"};
constexpr ProcessSet kChannelsAreSources{"1842, 2215"};
constexpr ProcessSet kMixEachChannel{"2211, 2220"};

void AddMixCommand(CellScript& script, const QString& input)
{
    AddMonoInputs(script);
    if (script.Is(kReadSoundList)) {
        AddInputList(script, input);
        script.Add("{P} {list} {OUT} {A}");
    } else {
        script.Add("{P}  " + input + " {I2} {OUT} {A}");
    }
}

void AddMixOfEachChannel(CellScript& script)
{
    script.Add("call splitchans.bat %1 %2 %3");
    script.AddPerChannel(R"(
if exist %n%_%o%{c}.mmx del /q %n%_%o%{c}.mmx
{P}  %2_%3{c}.wav %n%_%o%{c}.mmx {A}
newmix multichan %n%_%o%{c}.mmx %n%_%o%{c}.wav
del /q %n%_%o%{c}.mmx
)");
    script.Add("call mixmany.bat %1 %2 %3 %n% %o%");
}

void AddMixOfChannels(CellScript& script)
{
    script.Add("call splitchans.bat %1 %2 %3");
    AddMonoInputs(script);
    QString files = "%2_%3_c1.wav";
    for (int count = 2; count <= kMaxScriptChannels; ++count) {
        const QString number = QString::number(count);
        files += " %2_%3_c" + number + ".wav";
        script.Add("if %1 EQU " + number + " {P} " + files + " {I2} {OUT} {A}");
    }
}

// A mixfile names its sounds, so the mono version that it names has to stay for as long as it does.
void AddMixOfMonoVersion(CellScript& script)
{
    const QString mono = script.Is(kWriteMixfile) ? "%2_%3mono.wav" : "%n%_%o%mono.wav";
    script.Set("mixed", mono);
    // Only an input that is an analysis is resynthesised: a mixfile made away from the grid has no sound of its own.
    script.Add("if NOT exist %2_%3.wav if exist %2_%3.ana call pvs.bat %1 %2 %3");
    script.Add("if NOT exist %2_%3.wav if exist %2_%3_c1.ana call pvs.bat %1 %2 %3");
    script.Add(R"(
if exist {mixed} del /q {mixed}
housekeep chans 4 %2_%3.wav {mixed}
)");
    AddMixCommand(script, mono);
}

/// The parameters are the position, its prescale flag, and the seconds of silence to put in front.
QString PremixLines(CellScript& script, const CDPStrRec& set)
{
    QStringList words = TokenizeCommandLine(set.Params);
    const double silence = words.size() > 1 && ToReal(words.last()) ? *ToReal(words.takeLast()) : 0;
    for (QString& word : words)
        word = Literal(word);
    script.Set("pan", words.join(' '));
    script.Set("silence", QString::number(silence));
    if (silence <= 0)
        return "modify space 1 %2_%3{c}.wav %n%_%o%{c}.wav {pan}";
    return R"(
modify space 1 %2_%3{c}.wav %n%_%o%_p{c}.wav {pan}
prefix silence %n%_%o%_p{c}.wav %n%_%o%{c}.wav {silence}
if exist %n%_%o%_p{c}.wav del /q %n%_%o%_p{c}.wav
)";
}

// CDP refuses these with fewer sounds than their parts need, and says so only in its own terms.
QString MissingSounds(const CellScript& script)
{
    const qsizetype further = script.FurtherInputs().size();
    if (script.Runs("transit doplfilt") && further < 3)
        return "This process needs four sounds or more: approaching near and far, then departing near and far.\n"
               "Please choose at least three further inputs.";
    // The sounds pass by in pairs around the one in the middle.
    const bool sequence = script.Runs("transit sequence") || script.Runs("transit list");
    if (sequence && (further < 2 || further % 2 != 0))
        return "This process needs an odd number of sounds, three or more.\n"
               "Please choose an even number of further inputs, at least two.";
    return {};
}

/// The cells other than the input whose sounds a mixfile names, each with the channel count that it gives them.
void AddSoundsOfMixedCells(CellScript& script, const QString& mixfile)
{
    static const QRegularExpression cellSound(R"(^~([A-P])_(\d+)\.wav$)");
    const QString input = "~" + script.Input().Letter + "_" + script.Input().Column + ".wav";
    QStringList done{input};
    for (const QString& line : LinesOf(mixfile)) {
        const QStringList fields = Words(line);
        const QRegularExpressionMatch cell = cellSound.match(fields.value(0));
        if (!cell.hasMatch() || done.contains(fields[0]))
            continue;
        done << fields[0];
        const QString channels = QString::number(std::max(1, ToInt(fields.value(2)).value_or(1)));
        const QString analysis = channels == "1" ? ".ana" : "_c1.ana";
        script.Add(QString("if NOT exist %1 if exist ~%2_%3%4 call pvs.bat %5 ~%2 %3")
                       .arg(fields[0], cell.captured(1), cell.captured(2), analysis, channels));
    }
}

} // namespace

void AddInputList(CellScript& script, const QString& input)
{
    script.Set("list", "%n%_%o%list.txt");
    script.Add(">{list} echo " + input);
    script.Add("for %%F in ({I2}) do >>{list} echo %%~F");
}

void MultichannelMix(CellScript& script)
{
    if (const QString missing = MissingSounds(script); !missing.isEmpty()) {
        script.Refuse(missing);
        return;
    }
    const bool mixDown = !script.Is(kWriteMixfile);
    if (mixDown) {
        script.Set("OUT", "%n%_%o%.mmx");
        script.Add("if exist {OUT} del /q {OUT}");
    } else {
        // Whatever name these programs are given, the file gets this extension.
        const QString name = script.Result.OutFile.isEmpty() ? "~" + script.OutputCell() : script.Result.OutFile;
        UseNamedOutput(script, PathWithoutExt(name) + ".mmx");
    }

    const bool monoOnly = script.Runs("multimix create 6") || script.Runs("multimix create 7");
    if (script.Is(process::CreateMultichannelMix) && !monoOnly) {
        // Only an input that is an analysis is resynthesised: a mixfile made away from the grid has no sound of its
        // own.
        script.Add("if NOT exist %2_%3.wav if exist %2_%3.ana call pvs.bat %1 %2 %3");
        script.Add("if NOT exist %2_%3.wav if exist %2_%3_c1.ana call pvs.bat %1 %2 %3");
        script.Add("{P}  %2_%3.wav {I2} {OUT} {A}");
        return;
    }
    script.AddSections([&] {
        if (!script.InMultiSection()) {
            // Only an input that is an analysis is resynthesised: a mixfile made away from the grid has no sound of its
            // own.
            script.Add("if NOT exist %2_%3.wav if exist %2_%3.ana call pvs.bat %1 %2 %3");
            script.Add("if NOT exist %2_%3.wav if exist %2_%3_c1.ana call pvs.bat %1 %2 %3");
            AddMixCommand(script, "%2_%3.wav");
        } else if (script.Is(kMixEachChannel)) {
            AddMixOfEachChannel(script);
            return;
        } else if (script.Is(kChannelsAreSources)) {
            AddMixOfChannels(script);
        } else {
            AddMixOfMonoVersion(script);
        }
        script.AddIf(mixDown, "newmix multichan {OUT} %n%_%o%.wav\ndel /q {OUT}");
        script.AddIf(mixDown && script.InMultiSection(), "del /q %2_%3_c*.wav %n%_%o%mono.wav 2>nul");
    });
}

void Mixfile(CellScript& script)
{
    script.Set("mix", script.Is(process::MultichannelMix) ? ".mmx" : ".mix");
    // A run of the patch makes only the analysis of a spectral cell, so the sounds that the mixfile names are
    // made from theirs where they are missing.
    // Only an input that is an analysis is resynthesised: a mixfile made away from the grid has no sound of its own.
    script.Add("if NOT exist %2_%3.wav if exist %2_%3.ana call pvs.bat %1 %2 %3");
    script.Add("if NOT exist %2_%3.wav if exist %2_%3_c1.ana call pvs.bat %1 %2 %3");
    AddSoundsOfMixedCells(script, script.InTempFolder("~" + script.OutputCell() + script.Value("mix")));
    // The mixfile of a remix names the channel sounds of the input, which other runs tidy away.
    script.AddIf(script.Is(process::RemixToStereo), "if %1 GTR 1 call splitchans.bat %1 %2 %3");
    script.Add("{P} %n%_%o%{mix}  %n%_%o%.wav {A}");
}

void Premix(CellScript& script)
{
    script.AddSections([&] {
        // Only an input that is an analysis is resynthesised: a mixfile made away from the grid has no sound of its
        // own.
        script.Add("if NOT exist %2_%3.wav if exist %2_%3.ana call pvs.bat %1 %2 %3");
        script.Add("if NOT exist %2_%3.wav if exist %2_%3_c1.ana call pvs.bat %1 %2 %3");
        script.AddIf(script.InMultiSection(), "call splitchans.bat %1 %2 %3");
        script.AddPerChannel([&](const CDPStrRec& set) { return PremixLines(script, set); });
        script.AddIf(script.InMultiSection(), R"(
:: mix channelised outputs, each stereo
call mixmany.bat %1 %2 %3 %n% %o%
)");
    });
}

void PanMix(CellScript& script)
{
    const CDPStrRec& second = script.Run().ExtraRequests.front();
    script.Set("P2", EscapeWords(second.Program));
    script.Set("F2", EscapeWords(second.Flags));
    script.Set("A2", EscapeWords(second.Params));
    // Only an input that is an analysis is resynthesised: a mixfile made away from the grid has no sound of its own.
    script.Add("if NOT exist %2_%3.wav if exist %2_%3.ana call pvs.bat %1 %2 %3");
    script.Add("if NOT exist %2_%3.wav if exist %2_%3_c1.ana call pvs.bat %1 %2 %3");
    AddMonoInputs(script);
    script.Add(R"(
if %1 GTR 1 call monomix.bat %1 %2_%3
{P} {F} %2_%3.wav %n%_%o%_X.wav {A}
{P2} {F2} {I2} %n%_%o%_Y.wav {A2}
submix merge %n%_%o%_X.wav %n%_%o%_Y.wav %n%_%o%.wav -e2000
del /q %n%_%o%_X.wav %n%_%o%_Y.wav
)");
    AddConversionRestore(script);
}

} // namespace kv::templates
