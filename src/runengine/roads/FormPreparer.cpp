/*
 * Builds the FormSetup that a window starts from, in two passes over the same object. PrepareInput
 * comes first: it picks the input file, converts it to the type that the process reads and settles
 * which file the player gets. SetupProcessForm then adds what the parameter page needs, relying on
 * the first pass for ProcessNo, Mode, FunctionName and the final Infile. A converted file that
 * already exists is used again.
 */
#include "runengine/roads/FormPreparer.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "runengine/scripts/ScriptKind.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processchecks/ProcessChecks.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/SelectionTables.h"
#include "workspace/processes/ShortNames.h"

#include <algorithm>

namespace kv {

namespace {

// With a cut selection as input, the player gets the cut for these; for the others PlayerFile
// stays as it was.
constexpr ProcessSet kPlaysSelectionCut{"80-82, 84-85, 138, 146, 232, 2302"};
/// They have no input whose length their data could be scaled to.
constexpr ProcessSet kEnvelopeMakers{"150, 1501"};

// Time text that does not parse as a number counts as 0.
void SetLoop(FormSetup& setup, const TimeSpan& span)
{
    setup.LoopStart = RoundedSecondsText(ToReal(span.Start).value_or(0));
    setup.LoopEnd = RoundedSecondsText(ToReal(span.End).value_or(0));
}

} // namespace

FormSetup FormPreparer::PrepareInput(int process, int mode, const ProcessInput& input)
{
    const WorkspaceState& state = m_use.State;
    const ProcessFileTypes types = GetProcessFileTypes(process, mode);
    FormSetup setup{
        .ProcessNo = process, .Mode = mode, .FunctionName = ProcessShortName(state.Folders.BatDir, process)};
    setup.InfileLength = m_use.Finder.InputLengthForProcess(input);
    setup.InputCellName = input.CellName;
    setup.InChannels = input.Channels;
    setup.InfileType = types.InType;
    setup.Infile2Type = types.In2Type();
    setup.OutfileType = types.OutType;
    setup.OutChannels = std::min(OutputChannelsOfProcess(process, mode, input.Channels, types.Channels), 0);
    setup.OutChannelKind = int(types.Channels);

    const bool spare = state.Panels.UseSpareFile() && SpareFileAllowed(process);
    // Infile and PlayerFile start out equal; ConvertInput may part them.
    setup.Infile = setup.PlayerFile = spare ? state.Panels.SpareFile() : m_use.Grid.Cell(input.Cell).OutFile;
    setup.PlayerFileLength = setup.InfileLength;
    // A spare file is not converted, since the conversions work on a grid cell.
    if (!spare && FileExists(setup.Infile))
        ConvertInput(setup, m_use.Grid.CellOfFileName(setup.Infile));

    // Comes after the conversion, so that the cut replaces the player file chosen there. For an
    // input cell named X it is ~X.wav in the temp folder, with the selection's length.
    if (input.IsSelectionCut() && kPlaysSelectionCut.Contains(process)) {
        setup.PlayerFile = state.Folders.TempDir + '~' + input.CellName + ".wav";
        setup.PlayerFileLength = m_use.Player.SelectionLength();
    }
    return setup;
}

// Compares what the file is with what the process reads. If both are analysis, only PlayerFile
// changes, to a sound that can be played. If one is analysis and the other sound, Infile moves to
// the converted file, which later steps such as SetFigures then read.
void FormPreparer::ConvertInput(FormSetup& setup, CellPos cell)
{
    const FileType type = FileTypeOf(setup.Infile);
    const QString base = m_use.State.Folders.TempDir + CellFileBase(cell);

    if (type == FileType::Analysis && setup.InfileType == FileType::Analysis) {
        PlaySoundOfAnalysis(setup, cell);
    } else if (type == FileType::Analysis && setup.InfileType == FileType::Sound) {
        PlaySoundOfAnalysis(setup, cell);
        setup.Infile = setup.PlayerFile;
        setup.InfileLength = setup.PlayerFileLength;
    } else if (type == FileType::Sound && setup.InfileType == FileType::Analysis) {
        // The first channel's analysis stands for all of them: 2 channels give the base plus
        // _c1.ana, 1 channel the base plus .ana.
        setup.Infile = base + (setup.InChannels > 1 ? "_c1.ana" : ".ana");
        if (!FileExists(setup.Infile))
            m_use.Convert.AutoConvertInput(setup.ProcessNo, 1, cell);
        if (const std::optional<SoundFileInfo> info = m_use.Query.Query(setup.Infile).Info)
            setup.InfileLength = info->LengthText;
    }

    if (setup.ProcessNo == process::EditEnvelope && type == FileType::Sound && !FileExists(base + ".env"))
        m_use.Convert.ExtractEnvelope(cell);
}

void FormPreparer::PlaySoundOfAnalysis(FormSetup& setup, CellPos cell)
{
    setup.PlayerFile = PathWithoutChannel(setup.Infile) + ".wav";
    if (!FileExists(setup.PlayerFile))
        m_use.Convert.SynthesizeAnalysis(cell);
    setup.PlayerFileLength = m_use.Query.QuerySoundFileInfo(setup.PlayerFile).LengthText;
}

// SetOptions must run before SetLoopPoints and the marker step, which read the UseMarks that it
// fills. Infile2 and its length come from the shared process state, so they must be stored there
// before the call.
void FormPreparer::SetupProcessForm(FormSetup& setup, const ProcessInput& input, CellPos outputCell)
{
    const ProcessState& run = m_use.State.Process;
    setup.Infile2 = run.CmdRec.Infile2;
    setup.Infile2Length = run.Input2Length;
    setup.OutputsToGrid = run.OutputsToGrid;
    setup.DataSubfolder = CellFileBase(outputCell);
    setup.OfferBalance = OffersBalance(ScriptKindForProg(setup.ProcessNo, setup.Mode));

    const CellParamFiles::Loaded loaded = m_use.ParamFiles.TakeLoaded(setup.ProcessNo);
    setup.ReEditCell = loaded.WorkingCopy;
    setup.MultiParams = loaded.ChannelSets;

    SetFigures(setup);
    SetOptions(setup);
    SetLoopPoints(setup, input.Cell);
    if (setup.UseMarks) {
        setup.Markers = m_use.Markers.All();
        OfferTimesFile(setup);
    }
}

void FormPreparer::SetFigures(FormSetup& setup)
{
    // A figure that the input does not have is that of the last file that had it.
    const SoundFileInfo& last = m_use.File.Info;
    const bool readable = IsBinaryType(FileTypeOf(setup.Infile)) && FileExists(setup.Infile);
    const SoundFileInfo own = readable ? m_use.Query.QuerySoundFileInfo(setup.Infile) : SoundFileInfo{};
    // A field counts as missing at 0 or less. With an own SampleRate of 44100 and a WindowCount of
    // 0, the rate is the input's and the count is the last file's.
    const auto figure = [&](int SoundFileInfo::*field) { return own.*field > 0 ? own.*field : last.*field; };
    setup.Analysis = {.Overlap = m_use.State.Analysis.PvocOverlap,
                      .AnalysisPoints = figure(&SoundFileInfo::AnalChannels),
                      .Decimation = figure(&SoundFileInfo::DecimationFactor),
                      .SampleRate = figure(&SoundFileInfo::SampleRate),
                      .WindowCount = figure(&SoundFileInfo::WindowCount)};
}

void FormPreparer::SetOptions(FormSetup& setup) const
{
    const Options& options = m_use.State.Options;
    setup.HideOptionalParams = options.HideOptionalParams();
    setup.UseMarks = options.UseMarks();
    setup.AutoScaleData = options.AutoScaleTV() && !kEnvelopeMakers.Contains(setup.ProcessNo);
    setup.UseWebDocs = options.UseWebDocs();
    setup.UseGlobalPresets = options.UseGlobalPresets();
    setup.ResetOnExit = options.ResetParamsOnExit();
    setup.MissingProgram = MissingProgramOf(setup.ProcessNo, m_use.State.Folders.CDPDir);

    const Settings& settings = m_use.State.Settings;
    // Both numbers must be above 0, or the setup keeps the devices it started with.
    if (settings.FirstAudioDev > 0 && settings.LastAudioDev > 0) {
        setup.FirstDevice = settings.FirstAudioDev;
        setup.LastDevice = settings.LastAudioDev;
    }
}

// A rerun in place takes the span stored for the cell instead of the present one. With marks off,
// kind is None, and only UseLoopPoints or a rerun can set the times.
void FormPreparer::SetLoopPoints(FormSetup& setup, CellPos cell)
{
    const bool inPlace = m_use.State.Process.RunInPlace;
    const SelectionKind kind = setup.UseMarks ? SelectionKindForProcess(setup.ProcessNo) : SelectionKind::None;
    setup.UseLoopPoints = m_use.State.Patch.UseSelection();

    if (inPlace && (setup.UseLoopPoints || UsesLoopPoints(setup.ProcessNo))) {
        SetLoop(setup, m_use.Scope.StoredSpan(cell));
    } else if (setup.UseLoopPoints || (kind > SelectionKind::None && kind < SelectionKind::MarkerPair)) {
        // Covers the SelectionKind values strictly between None and MarkerPair, so the order of
        // that enum matters.
        SetLoop(setup, m_use.Scope.Span(cell));
    } else if (kind == SelectionKind::MarkerPair) {
        m_use.User.Warn("Loop Point(s) not valid for .frq files,\nthough Markers might be.", kMainPlace);
        // Markers at rest leave the page its own times: the whole line would be erased, or kept as it is.
        if (!m_use.Player.MarkersMarkAPart())
            return;
        setup.LoopStart = m_use.Player.GetMarkerTime(MarkerSide::Left);
        setup.LoopEnd = m_use.Player.GetMarkerTime(MarkerSide::Right);
    }
}

// Needs FunctionName from PrepareInput for the file. Selection kinds other than the three tested
// here offer no file.
void FormPreparer::OfferTimesFile(const FormSetup& setup)
{
    const SelectionKind kind = SelectionKindForProcess(setup.ProcessNo);
    const TimesKind times = setup.ProcessNo == process::InsertSilences ? TimesKind::Silences : TimesKind::Times;
    if (kind == SelectionKind::LoopTimesAndTimesFile || kind == SelectionKind::TimesFile)
        m_use.MarkerCommands.SaveMarkersToTimesFile(times, setup.FunctionName);
    else if (kind == SelectionKind::SpansFile)
        m_use.MarkerCommands.SaveMarkersToTimesFile(TimesKind::Pairs, setup.FunctionName);
}

} // namespace kv
