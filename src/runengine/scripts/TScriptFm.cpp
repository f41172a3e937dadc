#include "runengine/scripts/TScriptFm.h"

#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/scripts/HelperScripts.h"
#include "runengine/scripts/Subroutines.h"
#include "runengine/scripts/Templates.h"
#include "workspace/processes/ProcessNumbers.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

const QString kFinishLine = QStringLiteral("echo --- CDP FINISHED ---");
const QString kCopyFinishLine = QStringLiteral("echo ---- CDP FINISHED ----");
const QString kConversionFinishLine = QStringLiteral("echo  ----- CDP FINISHED -----");

const Outcome kLineBreakRefusal{"A name or value with a line break cannot be passed to a program."};

// These modes of programs that take optional further sounds have no place for them, and CDP refuses them there.
constexpr std::array kModesWithOneInput{"motor motor 1",       "motor motor 2",   "motor motor 4",
                                        "motor motor 5",       "motor motor 7",   "motor motor 8",
                                        "mchanpan mchanpan 5", "newtex newtex 1", "shifter shifter 1"};

ScriptRequest WithoutUnusableInputs(ScriptRequest request)
{
    const QString words = request.Request.Program.simplified();
    if (std::ranges::any_of(kModesWithOneInput, [&](const char* mode) { return words == mode; }))
        request.Request.Infile2.clear();
    return request;
}

// Csound is found on the user's own search path.
constexpr ProcessSet kCsoundProcesses{"3500, 3510, 3520, 3550"};

struct TemplateRow {
    ScriptKind Kind;
    void (*Write)(CellScript&);
    /// For the batches that are not named after a cell.
    const char* FixedName = nullptr;
};

constexpr TemplateRow kTemplates[] = {
    {ScriptKind::Source, templates::Source},
    {ScriptKind::Info, templates::Info, "~info.bat"},
    {ScriptKind::Play, templates::Play, "~play.bat"},
    {ScriptKind::Data, templates::Data, "~data.bat"},
    {ScriptKind::Analysis, templates::Analysis},
    {ScriptKind::Synthesis, templates::Synthesis},
    {ScriptKind::Sound, templates::Sound},
    {ScriptKind::ConvertedSound, templates::Sound},
    {ScriptKind::MonoSound, templates::MonoSound},
    {ScriptKind::StereoSound, templates::StereoSound},
    {ScriptKind::MultichannelMix, templates::MultichannelMix},
    {ScriptKind::Mixfile, templates::Mixfile},
    {ScriptKind::Premix, templates::Premix},
    {ScriptKind::Spectral, templates::Spectral},
    {ScriptKind::SpectralPair, templates::SecondInput},
    {ScriptKind::Extraction, templates::Extraction},
    {ScriptKind::Glide, templates::Glide},
    {ScriptKind::DerivedData, templates::DerivedData},
    {ScriptKind::PitchPair, templates::SecondInput},
    {ScriptKind::PitchSynchronous, templates::PitchSynchronous},
    {ScriptKind::SoundOutputs, templates::SoundOutputs},
    {ScriptKind::SpectralOutputs, templates::SpectralOutputs},
    {ScriptKind::SplitChannels, templates::SplitChannels},
    {ScriptKind::ExtractChannels, templates::ExtractChannels},
    {ScriptKind::PanMix, templates::PanMix},
    {ScriptKind::PatchCell, templates::PatchCell},
    {ScriptKind::UserBatch, nullptr}, // the user's own file is the cell batch
    {ScriptKind::CsoundSource, templates::CsoundSource},
    {ScriptKind::Csound, templates::Csound},
    {ScriptKind::Paulstretch, templates::Paulstretch},
};

const TemplateRow& TemplateOf(ScriptKind kind)
{
    return *std::ranges::find(kTemplates, kind, &TemplateRow::Kind);
}

bool IsCell(const CellNameParts& cell)
{
    return cell.Letter.size() == 1 && cell.Letter.front().isLetter() && ToInt(cell.Column);
}

/// Why nothing can be written for this run; empty when it can.
QString FaultOf(const CellScript& script)
{
    if (!IsCell(script.Input()) || !IsCell(script.Output()))
        return "INTERNAL ERROR - Cellcol";
    if (script.Kind() == ScriptKind::Unknown)
        return "INTERNAL ERROR! ProgID: " + QString::number(script.Command().ProgId) + "\nNO SCRIPT TYPE IDENTIFIED";
    return {};
}

/// Whether the result goes into a cell of the grid, or of a preview.
bool FillsCell(const CellScript& script)
{
    const bool several = script.Kind() == ScriptKind::SoundOutputs || script.Kind() == ScriptKind::SpectralOutputs;
    return MakesCell(script.Kind()) && (!several || script.Run().RecordInPatch);
}

/// Whether whatever the output cell holds is an earlier result, and neither the input nor the source of a row.
bool OwnsOutputCell(const CellScript& script)
{
    const FileType type = script.Run().OutFileKind;
    if (!FillsCell(script) || MakesSource(script.Kind()) || type <= FileType::None || type == FileType::Mix)
        return false;
    const bool rowSource = script.Output().Column == "0" && IsGridRow(script.Output().Letter);
    return !rowSource && script.OutputCell() != script.Command().CellName;
}

void WriteCellScript(CellScript& script)
{
    if (MakesCell(script.Kind()))
        script.AddHeader();
    if (OwnsOutputCell(script))
        script.ClearOutput();
    TemplateOf(script.Kind()).Write(script);
    script.Add("goto:eof");
    AppendSegmentSubroutines(script);
    AppendBalanceSubroutine(script);
}

QString BatchName(const CellScript& script)
{
    const char* fixedName = TemplateOf(script.Kind()).FixedName;
    return fixedName ? fixedName : "~" + script.OutputCell() + ".bat";
}

QString CallLine(const CellScript& script, const QString& channels)
{
    const ScriptRequest& run = script.Run();
    QString line = "call " + BatchName(script) + " ";
    if (script.Kind() != ScriptKind::Data)
        line +=
            channels + " ~" + script.Input().Letter + " " + (MakesSource(script.Kind()) ? "0" : script.Input().Column);

    if (script.Kind() == ScriptKind::PatchCell)
        line += " " + Literal(run.SubPatchName);
    else if (run.SegmentMode && MakesCell(script.Kind()) && script.Kind() != ScriptKind::UserBatch)
        line += SelectionArguments(run.Request.ProgId, run.SegStart, run.SegEnd);
    return line + " :: " + script.OutputCell();
}

/// The call, and before it the names that a user's own batch works with.
QStringList CallLines(const CellScript& script, const QString& channels)
{
    QStringList lines;
    if (script.Kind() == ScriptKind::UserBatch) {
        lines << "set inf=~" + script.Input().Letter + "_" + script.Input().Column + ".wav"
              << "set outf=~" + script.OutputCell() + ".wav";
    }
    return lines << CallLine(script, channels);
}

void RecordInPatch(PatchScript& patch, const CellScript& script)
{
    if (!FillsCell(script) || !IsGridRow(script.Output().Letter) || script.Run().OutFileKind == FileType::Mix)
        return;
    QStringList lines = CallLines(script, "%inchans%");
    // A patch that runs in a cell has been given its sources, and they take the place of the synthesised ones.
    if (MakesSource(script.Kind()))
        lines.last().prepend("if NOT exist ~" + script.OutputCell() + ".wav ");
    patch.AddCall(script.OutputCell(), lines, script.Run().InChansSetting);
}

QStringList HeaderFor(const WorkspaceState& state, int process)
{
    return CommonHeader(state, kCsoundProcesses.Contains(process) ? SearchPath::Inherited : SearchPath::Cdp);
}

QStringList NonEmpty(QStringList lines)
{
    lines.removeAll(QString());
    return lines;
}

} // namespace

TScriptFm::TScriptFm(const WorkspaceState& state, Dialogs& dialogs) : m_state(state), m_dialogs(dialogs) {}

std::optional<ScriptResult> TScriptFm::BuildCellScript(const ScriptRequest& given)
{
    const ScriptRequest request = WithoutUnusableInputs(given);
    CellScript script(request, m_state);
    QString refusal = FaultOf(script);
    const bool ownBatch = refusal.isEmpty() && TemplateOf(script.Kind()).Write;
    if (ownBatch) {
        WriteCellScript(script);
        refusal = script.Refusal();
    }
    if (!refusal.isEmpty()) {
        m_dialogs.Note(refusal);
        return std::nullopt;
    }

    const CDPStrRec& command = request.Request;
    const QStringList call =
        CallLines(script, QString::number(MakesSource(script.Kind()) ? command.CommandCount : command.InChannels));
    if (!EnsureHelperScripts() || (ownBatch && !Save(BatchName(script), script.Lines())) ||
        !Save(kRunScript, HeaderFor(m_state, command.ProgId) << call << kFinishLine))
        return std::nullopt;

    RecordInPatch(PatchMemo, script);
    script.Result.CallLine = call.last();
    script.Result.ScriptName = MakesCell(script.Kind()) ? script.OutputCell() + ".bat" : command.ScriptName;
    return script.Result;
}

bool TScriptFm::EnsureHelperScripts()
{
    return std::ranges::all_of(
        HelperScripts(m_state.Folders.CDPDir, m_state.Analysis), [this](const HelperScript& helper) {
            return ReadLines(m_state.Folders.TempDir + helper.Name) == helper.Lines || Save(helper.Name, helper.Lines);
        });
}

bool TScriptFm::WriteRunScript(const QStringList& callLines, int process)
{
    return EnsureHelperScripts() && Save(kRunScript, HeaderFor(m_state, process) << callLines << kCopyFinishLine);
}

bool TScriptFm::WriteAnyBat(const QString& line1, const QString& line2)
{
    return WriteBatch(kAnyScript, NonEmpty({line1, line2}));
}

bool TScriptFm::WriteCopyScript(const QString& line1, const QString& line2)
{
    return Save(kCopyScript, CommonHeader(m_state) << NonEmpty({line1, line2}) << kCopyFinishLine);
}

bool TScriptFm::WriteConversionScript(const QStringList& lines)
{
    return EnsureHelperScripts() && Save(kConversionScript, CommonHeader(m_state) << lines << kConversionFinishLine);
}

bool TScriptFm::WriteBatch(const QString& name, const QStringList& lines)
{
    return Save(name, CommonHeader(m_state) << lines << kFinishLine);
}

QString TScriptFm::WriteCopySourceBat(const QString& commandLine, const QString& cellName)
{
    const QString name = cellName.endsWith("_0") ? "~" + cellName + ".bat" : kCopySourceScript;
    return WriteBatch(name, {commandLine}) ? name : QString();
}

bool TScriptFm::WritePatchBat(const QString& path, const QString& patchName)
{
    if (PatchMemo.IsEmpty())
        return true;

    const CellNameParts last = SplitCellName(PatchMemo.LastOutputCell());
    const Placeholders values{
        {"name", patchName},
        {"folder", Literal(patchName)},
        {"path", PathLine({m_state.Folders.CDPDir, m_state.Folders.CsoundDir})},
        {"calls", PatchMemo.Lines().join('\n')},
        {"row", "~" + last.Letter},
        {"column", last.Column},
    };
    const QStringList lines = FillTemplate(R"(
:: {name}.bat  Run with %1= %inchans%
echo off

cd {folder}\
{path}
::            ch        row cel
{calls}
if NOT exist {row}_{column}.wav call pvs.bat %inchans% {row} {column}
copy {row}_{column}.wav ~out.wav

cd ..\
)",
                                           values);
    if (!m_dialogs.Check(IsWritable(lines) ? WriteLines(path, lines) : kLineBreakRefusal))
        return false;
    PatchMemo.Clear();
    return true;
}

bool TScriptFm::Save(const QString& name, const QStringList& lines)
{
    return m_dialogs.Check(IsWritable(lines) ? WriteScratchLines(m_state.Folders.TempDir + name, lines)
                                             : kLineBreakRefusal);
}

} // namespace kv
