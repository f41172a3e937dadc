/*
 * Runs the page's process on copies of its input, and keeps each result as a numbered preview with
 * its sound, parameters and data files. A run always writes to cell X_0; only when it succeeds are
 * its files given the next number and the page's preview mark moved on. Choosing a preview puts
 * its parameters back on the page and its sound in the player. A signature of the settings is kept
 * for each preview, so that CheckAdoption can tell whether a preview still matches what the form
 * is about to deliver. Deleting works from a given number to the end, so the numbers stay without
 * gaps.
 */
#include "processform/preview/Previews.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "processform/command/DatafileCopies.h"
#include "processform/page/PageDetails.h"
#include "processform/page/PageSnapshots.h"
#include "processform/paramfile/ParamFile.h"
#include "processform/preview/RunSignature.h"
#include "processform/validation/Validation.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/report/Report.h"

#include <algorithm>

namespace kv {
namespace {

const QString kFinished = QStringLiteral("* * * *  P R O C E S S I N G   F I N I S H E D  * * * *");

// The command's own count wins, then the one worked out for the process; a negative result there
// means falling back to the input's count. A 0 from the process is passed on as it is.
int OutChannelCode(const ComStrRec& command, int inChannels)
{
    if (command.OutChannels > 0)
        return command.OutChannels;
    const ChannelKind kind = GetProcessFileTypes(command.ProcessNo, command.Mode).Channels;
    const int channels = OutputChannelsOfProcess(command.ProcessNo, command.Mode, inChannels, kind);
    return channels >= 0 ? channels : inChannels;
}

// Fills only what each command has of its own; PrepareScript adds cell name and channel counts to
// the first record alone.
CDPStrRec RecordOf(const ComStrRec& command)
{
    return {.ProgId = command.ProcessNo,
            .Mode = command.Mode,
            .Program = command.Program,
            .Params = command.Params,
            .Flags = command.Flags,
            .Infile2 = command.Infile2};
}

} // namespace

Previews::Previews(ProcessForm& form, PagePlayer& player, WorkspaceState& state, TScriptFm& writer,
                   ScriptRunner& runner)
    : m_page(form.Page), m_player(player), m_state(state), m_writer(writer), m_runner(runner), m_files(state.Folders)
{
    connect(&form, &ProcessForm::PreviewsObsolete, this, &Previews::ClearPreviews);
    connect(&form, &ProcessForm::Rendered, this, &Previews::CheckAdoption);
    connect(&form, &ProcessForm::Closing, this, [this] { Report = QStringList(); });
}

void Previews::PreviewBtnClick()
{
    if (!WritesLooseSegments(m_page.ProcessNo(), m_page.Mode()))
        return RunPreview();
    m_page.Voice.Boxes.Ask(BoxKind::Confirmation,
                           "-------------- SEGENV  -------------\n"
                           "Sorry! Preview is not possible as\nthis mode produces multiple outputs.",
                           Buttons::Ok, BoxPlace{850, 200});
}

void Previews::RunPreview()
{
    // The number is not taken until the run succeeds, so a failed preview is followed by another
    // try under the same number.
    const int number = m_page.Preview.Count + 1;
    // Both checks come before the player is closed, so a refusal leaves the sound and the last
    // report as they were.
    if (!CheckDatafilesExist(m_page, PreviewFiles::Base(number)) || !ValidateParams(m_page))
        return;

    Report = QStringList();
    m_player.ClosePlayer();
    m_player.Prompt = "PREVIEW IN PROGRESS...";
    // Nothing was counted, so the player goes back to the sound it had.
    if (!MakePreview(number))
        return m_player.Reopen();

    m_page.Preview = {.Valid = true, .No = number, .Count = number};
    emit NumbersChanged();
    const QString sound = m_files.Path(number, ".wav");
    m_player.ShowPreviewSound(FileExists(sound) ? sound : QString());
    if (!FileExists(sound)) {
        m_page.Voice.Boxes.Note("File " + sound + " does not exist");
    } else if (m_state.Options.Autoplay()) {
        // Heard as soon as it is made, as a result in the main window is.
        m_player.Transport.Play();
    } else {
        m_page.Status.Help = "PREVIEW " + QString::number(number) +
                             " made: press PLAY or Space to hear it (Options > Auto-Play plays each at once)";
    }
}

// The steps depend on their order: the input must be in place before the script runs, and all that
// belongs to the preview must bear the output's name before KeepOutput renames it.
bool Previews::MakePreview(int number)
{
    // Also erases the leftovers of earlier runs, so that an old output cannot pass for the result
    // of this one.
    m_files.TakeInput(m_page.Setup.InputCellName);
    const CommandSets sets = BuildCommandSets(m_page);
    // Taken before the run, so that it describes the settings the sound is made from.
    const QStringList signature = RunSignature(m_page, sets.Commands);
    const ScriptRequest request = PrepareScript(sets);
    const std::optional<ScriptResult> script = m_writer.BuildCellScript(request);
    if (!script || !RunJob())
        return false;

    // Without the expected output no signature is kept, and CheckAdoption will compare with an
    // empty list.
    if (FileExists(script->OutFile))
        m_signatures[number] = signature;
    // Written as "~X_0.prm", which KeepOutput then turns into, say, "~X_3.prm" together with the
    // sound.
    StoreParameters();
    // No sound yet means that the process wrote analysis data, which has to be turned into sound
    // to be heard. At least one channel is asked for, even if the record says 0.
    if (!FileExists(m_files.Path(PreviewFiles::kOutput, ".wav")))
        SynthesizeAnalysis(std::max(request.Request.OutChannels, 1));
    m_files.KeepOutput(number);
    m_page.Status.Help = kFinished;
    return true;
}

ScriptRequest Previews::PrepareScript(const CommandSets& sets) const
{
    const FormSetup& setup = m_page.Setup;
    // There must be at least one command; the first one decides the file types and the main
    // record.
    const ComStrRec& command = sets.Commands.first();
    const ProcessFileTypes types = GetProcessFileTypes(command.ProcessNo, command.Mode);

    ScriptRequest request{.Request = RecordOf(command),
                          .ChannelSetCount = sets.SnapshotSetCount,
                          .InFileKind = types.InType,
                          .Infile2Kind = types.In2Type(),
                          .OutFileKind = types.OutType,
                          .BalanceOption = setup.OfferBalance && m_page.Switches.BalanceOutput()};
    CDPStrRec& job = request.Request;
    job.CellName = PreviewFiles::JobName(PreviewFiles::kInput);
    job.CommandCount = int(sets.Commands.size());
    job.InChannels = setup.InChannels;
    job.OutChannels = OutChannelCode(command, setup.InChannels);
    if (m_state.Panels.UseSpareFile() && setup.Infile == m_state.Panels.SpareFile())
        job.SpareFile = setup.Infile;
    // Writes over existing elements and adds none, so ExtraRequests must have room for all
    // commands but the first: two places for three commands.
    std::transform(sets.Commands.begin() + 1, sets.Commands.end(), request.ExtraRequests.begin(), RecordOf);
    if (setup.UseLoopPoints)
        request.SetSelection(setup.LoopStart, setup.LoopEnd, setup.InfileLength);
    return request;
}

bool Previews::RunJob()
{
    // Kept because the waveform branch replaces it; it is put back before the result is looked at,
    // so failure restores it too.
    const QString caption = m_state.Status.Caption();
    if (RunKindOfProcess(RunKind::Process, m_page.ProcessNo()) == RunKind::Waveform) {
        m_state.Status.Caption = m_page.FunctionLabel + "  GENERATING WAVEFORM...";
        m_page.Status.Help = "  GENERATING PREVIEW WAVEFORM. PLEASE WAIT...";
    } else {
        m_page.Status.Help = m_page.FunctionLabel + "  PROCESSING PREVIEW. PLEASE WAIT... ";
    }
    const RunReport report =
        m_runner.RunHidden(m_state.Folders.TempDir, kRunScript, {.Progress = ProgressLines::Blank});
    m_state.Status.Caption = caption;
    // Finishing is not enough, as a script can run to its end after one of its programs has
    // reported an error.
    if (report.Finished && !report.ErrorSeen)
        return true;

    m_page.Status.Help = "PREVIEW NOT POSSIBLE";
    m_page.Voice.Boxes.Note("*** CDP ERROR***\nPREVIEW NOT POSSIBLE");
    LoadReport(report);
    return false;
}

void Previews::LoadReport(const RunReport& report)
{
    QStringList lines;
    for (const QString& line : report.Lines)
        lines << FilterReportLine(line, false, m_page.ProcessNo());
    // Drops the lines that the filter left empty; an empty string equals a null one here.
    lines.removeAll(QString());
    Report = lines;
}

void Previews::SynthesizeAnalysis(int channels)
{
    // With 2 channels the line reads "call pvs.bat  2  ~X  0". The outcome of the run is not
    // looked at: if no sound comes of it, RunPreview finds the file missing and says so.
    if (m_writer.WriteConversionScript({QString("call pvs.bat  %1  ~X  0").arg(channels)}))
        m_runner.RunHidden(m_state.Folders.TempDir, kConversionScript, {.Progress = ProgressLines::Blank});
}

void Previews::StoreParameters()
{
    // Overwrites the working copy with the page as it stands, since the file is written from that
    // slot.
    StoreSnapshot(m_page, Snapshots::kWorkingCopy);
    const bool shortForm = DescriptionKind(m_page.ProcessNo()) == DescriptionForm::Short;
    m_page.Voice.Boxes.Check(WriteParamFile(m_files.Path(PreviewFiles::kOutput, ".prm"),
                                            PagePairs(m_page.Snapshots.Slot(Snapshots::kWorkingCopy), shortForm)));
}

void Previews::ChoosePreview(int number)
{
    // With three previews, 0 and 4 do nothing. DeleteLastPreview relies on this when it removes
    // the only one.
    if (number < 1 || number > m_page.Preview.Count)
        return;
    m_player.ClosePlayer();
    const std::optional<ParamFile> parameters =
        ReadParamFile(m_files.Path(number, ".prm"), m_state.Folders.TempDir, DataFileNames::TemporaryKept);
    // If the parameters cannot be read, the page keeps its settings, but the preview is still
    // chosen and its sound shown.
    if (parameters) {
        // RecallSnapshot reads from a slot, so the file's settings go through the working copy and
        // replace what was there.
        m_page.Snapshots.SetSlot(Snapshots::kWorkingCopy, parameters->Strings);
        RecallSnapshot(m_page, Snapshots::kWorkingCopy);
    } else {
        m_page.Status.Help = QString("PREVIEW %1: PARAMETERS NOT FOUND!").arg(number);
    }
    m_page.Preview.No = number;
    m_page.Preview.Valid = true;
    emit NumbersChanged();
    const QString sound = m_files.Path(number, ".wav");
    m_player.ShowPreviewSound(FileExists(sound) ? sound : QString());
}

void Previews::DeleteLastPreview()
{
    const int last = m_page.Preview.Count;
    const QString question = QString("Delete final Preview, no. %1?").arg(last);
    if (last == 0 || !m_page.Voice.Boxes.Confirm(question, Buttons::YesNo, kPagePlace))
        return;
    // Moves the page to the preview before it, from 3 to 2. This comes before the rescue, so that
    // only data files the page still uses from the last preview are copied. With a single preview
    // the call has no effect, and ErasePreviewsFrom resets the mark.
    if (m_page.Preview.No == last)
        ChoosePreview(last - 1);
    RescueDatafiles(last);
    ErasePreviewsFrom(last);
}

void Previews::ClearXfiles1Click()
{
    // Must come first, because erasing takes the data folders along.
    RescueDatafiles(1);
    ErasePreviewsFrom(1);
}

void Previews::ClearPreviews()
{
    m_player.ClosePlayer();
    // Set to 0 beforehand so that ErasePreviewsFrom leaves the player closed.
    m_page.Preview.No = 0;
    // Starts at 0, so the folder of rescued data files goes as well, and nothing is rescued
    // beforehand.
    ErasePreviewsFrom(PreviewFiles::kOutput);
}

void Previews::ErasePreviewsFrom(int first)
{
    PreviewMark& preview = m_page.Preview;
    // Erasing from 3 leaves a chosen preview 2 in the player, but drops a chosen 3.
    if (preview.No > 0 && preview.No >= first) {
        m_player.ShowPreviewSound({});
        preview.No = 0;
    }
    // A preview that failed has left its data folder under the next number.
    for (int number = first; number <= preview.Count + 1; ++number) {
        m_files.ErasePreview(number);
        // The number will be used again, and the next preview must not inherit this signature.
        m_signatures.remove(number);
    }
    m_files.EraseScratch();
    // From 3 on leaves a count of 2; from 0 or 1 on leaves none.
    preview.Count = std::max(first - 1, 0);
    emit NumbersChanged();
}

// The page works on the data files of its last preview, and they may hold edits that exist nowhere else.
void Previews::RescueDatafiles(int first)
{
    for (int param = 1; param <= m_page.Description().ParamCount(); ++param) {
        const QString path = m_page.ResolveDatafilePath(m_page.Param(param).Datafile);
        // Goes one past the count for the same reason as ErasePreviewsFrom: a failed run may have
        // left a folder there.
        for (int number = first; number <= m_page.Preview.Count + 1; ++number) {
            if (FolderOf(path) != m_files.Path(number, "/"))
                continue;
            // A file a.txt in "~X_2/" becomes "~X_0/a.txt", which lies outside the range that is
            // erased from 1 up. The name is relative to the temporary folder.
            const QString rescued = PreviewFiles::Base(PreviewFiles::kOutput) + '/' + FileNameOnly(path);
            EnsureFolder(m_files.Path(PreviewFiles::kOutput, "/"));
            // The parameter is pointed at the copy only if there is one.
            if (CopyFilePlain(path, m_state.Folders.TempDir + rescued))
                m_page.RenameDatafile(param, rescued);
        }
    }
}

void Previews::CheckAdoption(const FormResult& result)
{
    PreviewMark& preview = m_page.Preview;
    // Can only withdraw validity, not grant it. The commands must be joined in the order
    // MakePreview used, the form's first and then the extra ones, or equal settings would not
    // compare as equal.
    preview.Valid =
        preview.Valid && FileExists(m_files.Path(preview.No, ".wav")) &&
        m_signatures.value(preview.No) == RunSignature(m_page, QList{result.FormCommand} + result.ExtraCommands);
}

} // namespace kv
