/*
 * Derives the files a process needs from a cell's file by composing batch lines, running them and
 * returning the name under which the result is expected. Type conversions and channel splitting go
 * through RunConversion, while cutting and pasting go through RunUtility; each has its own script.
 * Methods that need audio ask SoundOf, which synthesises it from an analysis first if necessary.
 * The runner's outcome is not passed back, so success shows only where a method looks for the file
 * afterwards.
 */
#include "runengine/conversions/Conversions.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/HelperScripts.h"
#include "runengine/scripts/TScriptFm.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processchecks/ProcessChecks.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <algorithm>

namespace kv {
namespace {

constexpr ProcessSet kTakePitchBreakpoints{"401, 403, 405, 407, 409, 411"};
constexpr ProcessSet kTakeEnvelopeBreakpoints{"1512, 1521, 1523, 1533, 1535"};
constexpr ProcessSet kEditEnvelope{"1502-1503"};
constexpr ProcessSet kMakeRatios{"520-521"};
constexpr ProcessSet kNeedWholeFile{"77-78, 83, 86, 225-227, 231, 233-234, 317, 1951, 2251-2252, 2301"};

// Used both in the name of the cut file and as the row returned to the caller; the two must agree
// for the process to find the cut.
const QString kSelectionRow = QStringLiteral("Q");

FileType NeededType(int process, int input)
{
    // The ratio processes take breakpoints on either input, so this comes before the lookup that
    // tells the inputs apart.
    if (kMakeRatios.Contains(process))
        return FileType::Breakpoint;
    return input == 1 ? GetProcessFileTypes(process).InType : InputTypeCode(ChosenInputsCode(process));
}

/// Breakpoint data can only be made once it is known what it is to describe.
FileType Refined(FileType needed, int process)
{
    const bool breakpoints = needed == FileType::Breakpoint;
    // Processes 1502 and 1503 get envelope breakpoints whatever type was looked up. The others are
    // refined only when that type is the general breakpoint one, so 520 ends up with pitch
    // breakpoints.
    if (kEditEnvelope.Contains(process) || (breakpoints && kTakeEnvelopeBreakpoints.Contains(process)))
        return FileType::EnvelopeBreakpoint;
    if (breakpoints && (kTakePitchBreakpoints.Contains(process) || kMakeRatios.Contains(process)))
        return FileType::PitchBreakpoint;
    return needed;
}

} // namespace

bool ConversionPossible(FileType current, FileType needed)
{
    // The question is whether one conversion step will do. A sound can become any type named here,
    // an analysis can become a sound or pitch, formant and pitch breakpoint data, and the
    // remaining types must already match.
    switch (needed) {
    case FileType::Sound:
        return current == FileType::Sound || current == FileType::Analysis;
    case FileType::Analysis:
    case FileType::Envelope:
    case FileType::Breakpoint:
    case FileType::EnvelopeBreakpoint:
        return current == needed || current == FileType::Sound;
    case FileType::Pitch:
    case FileType::Formant:
    case FileType::PitchBreakpoint:
        return current == needed || current == FileType::Sound || current == FileType::Analysis;
    default:
        return current == needed;
    }
}

Conversions::Conversions(WorkspaceState& state, Dialogs& dialogs, const GridModel& grid, TScriptFm& writer,
                         ScriptRunner& runner)
    : m_state(state), m_dialogs(dialogs), m_grid(grid), m_writer(writer), m_runner(runner)
{
}

QString Conversions::AutoConvertInput(int process, int input, CellPos cell)
{
    const TCellRec& record = m_grid.Cell(cell);
    const FileType current = FileTypeOf(record.OutFile);
    // The comparison uses the unrefined type, so a file that is already general breakpoint data is
    // accepted as it is. Refining matters only once something has to be made.
    if (current == NeededType(process, input))
        return record.OutFile;

    const FileType needed = Refined(NeededType(process, input), process);
    const QString extension = ExtensionOfFileType(needed);
    // Both conditions are needed: a type pair may be convertible in principle while no helper
    // script exists for the extension.
    if (!ConversionPossible(current, needed) || HelperForExtension(extension).isEmpty()) {
        m_dialogs.Note("Auto-conversion of file type (" + FileTypeName(current) +
                       ") not possible.\nPlease convert to the correct file type.");
        return record.OutFile;
    }

    // A run in place writes to the current cell, any other run to the cell on its right. That name
    // is the key under which the patch memo keeps the conversion line.
    const QString outputCell = CellName(m_state.Process.RunInPlace ? m_grid.Current() : m_grid.Current().Right());
    const QString line = HelperCall(extension, cell) + " :: " + outputCell;
    // While a loaded patch is running, the conversion still takes place but is not added to the
    // memo.
    if (!m_state.Patch.PatchLoaded)
        m_writer.PatchMemo.AddConversion(outputCell, line);
    RunConversion({line});

    // A sound with several channels converts to one file per channel, and the first stands for the
    // set: two channels and ".ana" give the cell's base name followed by "_c1.ana". A converted
    // sound stays a single file.
    const bool channelFiles = needed != FileType::Sound && record.ChannelCount() > 1;
    return CellFileBase(cell) + (channelFiles ? "_c1" : "") + extension;
}

void Conversions::SynthesizeAnalysis(CellPos cell)
{
    RunConversion({HelperCall(".wav", cell)});
}

QString Conversions::SynthesizeToHear(CellPos cell, const QString& analysis)
{
    const QString own = m_grid.Cell(cell).OutFile;
    // Channel suffixes are ignored on both sides, so a channel file of the cell's own analysis
    // counts as the cell's own and the helper makes the sound for the whole cell.
    if (LowerExtensionOf(own) == ".ana" && PathWithoutChannel(analysis) == PathWithoutChannel(own)) {
        SynthesizeAnalysis(cell);
        const QString sound = PathWithoutChannel(own) + ".wav";
        return FileExists(sound) ? sound : QString();
    }
    const QString sound = PathWithoutExt(analysis) + ".wav";
    // For a foreign analysis, a sound already lying beside it is reused without being made again.
    if (!FileExists(sound))
        RunConversion({"pvoc synth " + Literal(analysis) + " " + Literal(sound)});
    return FileExists(sound) ? sound : QString();
}

void Conversions::ExtractEnvelope(CellPos cell)
{
    const QString sound = SoundOf(cell);
    if (sound.isEmpty())
        return;
    const Placeholders values{
        {"sound", Literal(sound)},
        {"envelope", Literal(WithExtension(sound, ".env"))},
        {"arguments", EscapeWords(EnvelopeArguments(m_state.Analysis))},
    };
    // An envelope that already exists is kept, even if the analysis settings have changed since it
    // was made.
    RunConversion(FillTemplate("if NOT exist {envelope} envel extract 2 {sound} {envelope} {arguments}", values));
}

int Conversions::SplitChannels(CellPos cell)
{
    const int channels = m_grid.Cell(cell).ChannelCount();
    // The channel check comes first, so a cell that fails it is not synthesised for nothing.
    if (!ProcessChecks(m_state, m_dialogs).CheckChannelCount(process::RemixToStereo, channels) ||
        SoundOf(cell).isEmpty())
        return 1;
    RunConversion({"call splitchans.bat " + HelperArguments(cell)});
    return channels;
}

// The silence leaves room to paste at what would otherwise be the very end, and lets the span be the whole sound.
QString Conversions::SavePasteFile(CellPos cell, const QString& start, const QString& end)
{
    const QString sound = SoundOf(cell);
    if (sound.isEmpty()) {
        m_dialogs.Note("Unsuitable infile: cannot save Pastefile");
        return {};
    }
    const QString pasteFile = PathWithoutExt(sound) + "P.wav";
    // Other processes receive just the name; no batch runs and SelectionToEnd keeps its value.
    if (m_state.Process.ProcessNo != process::PasteSegment)
        return pasteFile;

    const QString length = m_grid.Cell(cell).Length;
    const QString last = ClampSelectionEnd(end, length);
    // For a span of 4 to 10 in a sound of 10 seconds, silence is appended to a copy and the span
    // is cut from that copy. A span that stops short of the end is cut from the sound itself.
    const bool padded = m_state.Process.SelectionToEnd || SelectionReachesEnd(last, length);
    // Results of an earlier paste go first, so that a failed step cannot leave an old file to be
    // taken for the new one.
    QString lines = "del /q {paste} {padded} 2>nul\n";
    if (padded)
        lines += "silend silend 1 {sound} {padded} {margin}\n";
    // An empty span, say from 2 to 2, leaves nothing to excise, so the whole sound is copied.
    lines += ToReal(last) > ToReal(start) ? "sfedit excise 1 {whole} {paste} {span}" : "copy {whole} {paste}";
    if (padded)
        lines += "\nerase {padded}";

    // The name has no folder, so the padded copy lands in the directory the batch runs in.
    const QString paddedFile = Literal(NameWithoutExt(sound) + "P2.wav");
    RunUtility(FillTemplate(lines, {{"sound", Literal(sound)},
                                    {"paste", Literal(pasteFile)},
                                    {"padded", paddedFile},
                                    {"whole", padded ? paddedFile : Literal(sound)},
                                    {"margin", QString::number(kSelectionEndMargin)},
                                    {"span", EscapeWords(start + " " + last)}}));
    // The flag applies to one paste; left set, it would pad the next one too.
    m_state.Process.SelectionToEnd = false;
    return pasteFile;
}

// Whatever else the process needs, its own batch derives from the cut.
QString Conversions::PrepareSelection(int process, const QString& start, const QString& end)
{
    const CellPos cell = m_grid.Selected();
    // No cut is made for these, so the cell's own row is returned in place of the scratch row.
    if (kNeedWholeFile.Contains(process)) {
        m_state.Patch.UseSelection = false;
        return RowLetter(cell.Row);
    }
    const QString first = start.trimmed().isEmpty() ? "0" : start;
    const Placeholders values{
        {"cell", CellFileBase(cell)},
        {"cut", "~" + kSelectionRow + "_" + QString::number(cell.Col)},
        {"synthesis", HelperCall(".wav", cell)},
        {"span", EscapeWords(first + " " + ClampSelectionEnd(end, m_grid.Cell(cell).Length))},
    };
    // Deleting comes first and covers channel files as well, because files derived from an earlier
    // cut in this column would otherwise pass for those of the new one. The synthesis has to
    // precede the cut, which reads the cell's sound.
    RunUtility(FillTemplate(R"(
del /q {cut}.* {cut}_c*.* {cut}vu.wav 2>nul
if NOT exist {cell}.wav {synthesis}
sfedit cut 1 {cell}.wav {cut}.wav {span} -w0
)",
                            values));
    return kSelectionRow;
}

QString Conversions::HelperArguments(CellPos cell) const
{
    // A cell without a channel count is passed on as having one channel. Two channels in row B,
    // column 3 give "2 ~B 3".
    const int channels = std::max(m_grid.Cell(cell).ChannelCount(), 1);
    return QString::number(channels) + " ~" + RowLetter(cell.Row) + " " + QString::number(cell.Col);
}

QString Conversions::HelperCall(const QString& extension, CellPos cell) const
{
    return "call " + HelperForExtension(extension) + " " + HelperArguments(cell);
}

void Conversions::RunConversion(const QStringList& lines)
{
    if (!m_writer.WriteConversionScript(lines))
        return;
    // The caption tells of the conversion while it runs; a conversion asked for on its own ends no run after it
    // that would take that text away again.
    const QString caption = m_state.Status.Caption();
    m_runner.RunScript(m_state.Folders.TempDir, kConversionScript, RunKind::Process);
    m_state.Status.Caption = caption;
}

void Conversions::RunUtility(const QStringList& lines)
{
    // The lines may call helper scripts, so those must be in place before the batch runs. The
    // script name is shared by all utilities, and each one overwrites the last.
    if (m_writer.EnsureHelperScripts() && m_writer.WriteBatch(kAnyScript, lines))
        m_runner.RunScript(m_state.Folders.TempDir, kAnyScript, RunKind::Utility);
}

QString Conversions::SoundOf(CellPos cell)
{
    const QString file = m_grid.Cell(cell).OutFile;
    // Drops the channel suffix, since one sound serves all channel files. Only an analysis is
    // synthesised; for other types a sound must already lie beside the file.
    const QString sound = FileTypeOf(file) == FileType::Sound ? file : PathWithoutChannel(file) + ".wav";
    if (!FileExists(sound) && FileTypeOf(file) == FileType::Analysis)
        SynthesizeAnalysis(cell);
    return FileExists(sound) ? sound : QString();
}

} // namespace kv
