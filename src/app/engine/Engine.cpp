/*
 * Joins the parts of the program: a signal from one part is led here to a method of another, so
 * that neither has to know the other. The constructor only makes these connections; StartUp then
 * loads the settings and prepares the parts in an order that matters, and ShutDown asks about
 * unsaved work before it clears anything. The parts share State, and several handlers report to
 * the user through its Status.
 */
#include "app/engine/Engine.h"

#include "platform/files/Paths.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/settings/OutsideFolders.h"
#include "workspace/settings/StartupSettings.h"

namespace kv {

// Without `speakers` the engine plays through its own m_soundSystem; a caller that passes an
// output has the sound go there instead.
Engine::Engine(Dialogs& dialogs, const kv::Installation& installation, AudioOutput* speakers)
    : User(dialogs), Installation(installation), Speakers(speakers ? *speakers : m_soundSystem)
{
    Connect();
    ConnectGrid();
    ConnectRuns();
    ConnectPatches();
    ConnectTools();
}

void Engine::Connect()
{
    connect(&Player, &CellPlayer::SpectralFileChosen, this, [this](const QString& path) {
        if (!FindProgram(State.Folders.CDPDir, "pvplay").isEmpty())
            return SpectralPlayer.PlaySpectralFile(path);
        // Without CDP's spectral player the file is heard through its resynthesis, in the program's own player.
        if (!Convert.SynthesizeToHear(Grid.Selected(), path).isEmpty())
            Player.Play();
        else
            State.Status.State = "Cannot play " + FileNameOnly(path) + ": no sound could be resynthesised from it.";
        // Reached whether or not the resynthesis succeeded; the branch with pvplay has returned by
        // now and leaves the caption alone.
        State.Status.Caption = kCaptionBase;
    });
    connect(&Clearer, &GridClearer::PatchCleared, &Previews, &Previews::ClearPreviews);
    connect(&Clearer, &GridClearer::RowReset, &Paste, &SegmentPaste::CancelCutPaste);
    connect(&MarkerCommands, &MarkerCommands::Spoke, &State.Speech, &SpeechChannel::SpeakText);
    connect(&MarkerCommands, &MarkerCommands::Reported, this,
            [this](const QString& text) { State.Status.State = text; });
}

void Engine::ConnectGrid()
{
    connect(&File, &CurrentFile::SynthesisNeeded, this, [this](CellPos cell) {
        Convert.SynthesizeAnalysis(cell);
        State.Status.Caption = kCaptionBase; // the file is shown now, and no run goes on
    });
    connect(&Clearer, &GridClearer::RowReset, this, [this] { Paste.CancelCutPaste(); });
    connect(&Clearer, &GridClearer::SaveWanted, this, [this] { Saver.SaveFileAs(); });
    connect(&Reset, &PageReset::WasReset, this, [this] {
        Spare.ClearSpareFile();
        Markers.ClearMarkers();
    });

    // These two ticks exclude each other.
    State.Patch.WholePatch.OnChange(this, [this](bool on) { State.Patch.SingleRow = State.Patch.SingleRow() && !on; });
    // Ticking WholePatch sets SingleRow to false, whose handler then stores WholePatch && true,
    // its present value. The chain ends there as long as storing an equal value raises no further
    // change. Clearing either tick leaves the other as it was, so both may be off.
    State.Patch.SingleRow.OnChange(this, [this](bool on) { State.Patch.WholePatch = State.Patch.WholePatch() && !on; });
}

void Engine::ConnectRuns()
{
    connect(&Navigator, &GridNavigator::SecondaryInputPicked, this,
            [this](CellPos cell) { Picker.PickInputFromCell(cell); });
    connect(&Navigator, &GridNavigator::FailedCellSelected, this, [this](CellPos cell) {
        const QStringList report = Grid.FailureReport(cell);
        // The status line has room for one message, so it takes the first line containing "ERROR"
        // in capitals; the whole report is shown below.
        const QStringList errors = report.filter("ERROR");
        State.Status.State = "Cell " + CellName(cell) + " FAILED: " +
                             (errors.isEmpty() ? QStringLiteral("see its report") : errors.first().trimmed());
        // What the failed run left is no result, and its figures would pass for one.
        Display.ClearCellFields();
        Report.ShowLines(report);
    });
    connect(&Opener, &FileOpener::SecondaryInputChosen, this,
            [this](const QString& file) { Picker.TakeOpenedFile(file); });
    connect(&Opener, &FileOpener::ParamFileDropped, this,
            [this](const QString& file) { ParamRun.LoadParamFileAndRun(file); });
    connect(&Reset, &PageReset::InputsCancelled, &Inputs, &SecondaryInputs::CancelInputs);
    connect(&Dispatch, &Dispatcher::OwnPlayerWanted, &Player, &CellPlayer::Play);
    connect(&Dispatch, &Dispatcher::DataEditorRequested, this,
            [this](int process, int mode, const QString& input) { Data.RunDataEditorProcess(process, mode, input); });
    connect(&Dispatch, &Dispatcher::ListFilesRequested, this, [this] { Menus.Run(process::ListSoundFiles); });
    // A callback and not a signal, as it has to give an answer; that is true whatever came of the
    // run.
    Processes.RunByMenuItem = [this](int process) {
        Menus.Run(process);
        return true;
    };
    // ConnectTools connects a second handler to this same signal. Both get every number and pass
    // over those they do not list, so a number listed in both would start two operations. A new
    // operation belongs in just one of them.
    connect(&Menus, &MenuCommands::OperationRequested, this, [this](int number) {
        switch (number) {
        case process::BreakpointToRatio:
            return Data.Brk2Ratio1Click();
        case process::TranspositionRatios:
            return Data.TranspBrk1Click();
        case process::VaribankData:
            return Data.VFilts1Click();
        case process::EditEnvelopeFile:
            return Graphs.EnvEdit1Click();
        case process::ConvertToWaveEx:
            return Utilities.ConvertSelectedToWaveEx();
        }
    });
    connect(&Inputs, &SecondaryInputs::RunRequested, &Dispatch, &Dispatcher::RunProcess);
    connect(&Paste, &SegmentPaste::PasteProcessRequested, this, [this] { Dispatch.RunProcess(process::PasteSegment); });
    connect(&Undo, &Undoer::SegmentCutUndone, &Paste, &SegmentPaste::CancelCutPaste);
}

void Engine::ConnectPatches()
{
    connect(&Opener, &FileOpener::PatchDropped, this, [this](const QString& file) { PatchInCell.OpenPatch(file); });
    connect(&Sources, &RowSources::SourceOpened, this, [this](const QString& file) { Recent.MoveRecentToFront(file); });
    connect(&Opener, &FileOpener::FileDeleted, this, [this](const QString& file) { Recent.RemoveRecent(file); });
    // A panel's question is put only when the list was dropped on that panel. If the user
    // declines, the remaining tests fail on the panel, so nothing is loaded and the present list
    // stays.
    connect(&Opener, &FileOpener::ListDropped, this, [this](SidePanel panel, const QString& file) {
        if (panel == SidePanel::Files)
            Pool.LoadPoolFile(file);
        else if (panel == SidePanel::Patches && Patches.AskSavePatchList())
            Patches.LoadPatchList(file);
        else if (panel == SidePanel::Processes && Processes.AskSaveProcessList())
            Processes.LoadProcessList(file);
    });
    // Results saved earlier came from the previous source, so they must not be taken for those of
    // the new one. This is a second connection to SourceOpened, beside the one that updates the
    // recent files.
    connect(&Sources, &RowSources::SourceOpened, this, [this] { PatchRuns.SavedResultsHold = false; });
    connect(&Shifter, &CellShifter::RowRunWanted, this, [this](CellPos from) { PatchRuns.RunRow(from); });
    connect(&Inputs, &SecondaryInputs::PatchSourcesChosen, this, [this] { PatchInCell.FinishPatchCellSources(); });
    connect(&Inputs, &SecondaryInputs::ReEditResumed, this, [this] { Editor.ResumeReEdit(); });
    connect(&Navigator, &GridNavigator::LinkTargetChosen, this, [this] { Editor.LinkCell(); });
    connect(&Navigator, &GridNavigator::CopyDestinationChosen, &CellCopier, &CellCopier::CopyTo);
    connect(&Navigator, &GridNavigator::CopyCompleted, &CellCopier, &CellCopier::ToggleCellCopy);
    connect(&Finder, &InputFinder::VirtualCopyRequested, &CellCopier, &CellCopier::MakeVirtualCopy);
}

void Engine::ConnectTools()
{
    connect(&WithForm, &FormRoad::PaulstretchRendered, this,
            [this](const QString& length, CellPos cell) { Scripts.WritePaulstretchCsd(length, cell); });
    connect(&Inputs, &SecondaryInputs::CsoundInputsChosen, this, [this] { Scripts.PrepareCsoundInputs(); });
    connect(&Finisher, &RunFinisher::ViewerRequested, &Tools, &OutsideTools::ViewRunOutput);
    connect(&Opener, &FileOpener::MidiConversionWanted, this,
            [this](const QString& file) { Midi.ConvertMidiToSequence(file); });
    // The other half of the operations, beside the switch in ConnectRuns. Each case returns its
    // call, so none runs on into the next.
    connect(&Menus, &MenuCommands::OperationRequested, this, [this](int number) {
        switch (number) {
        case process::UserBatch:
            return Scripts.RunUserBAT1Click();
        case process::CsoundSynthesis:
            return Scripts.RunCsnd0Click();
        case process::CsoundOneInput:
            return Scripts.RunCsnd1Click();
        case process::CsoundSeveralInputs:
            return Scripts.RunCsnd2Click();
        case process::Paulstretch:
            return Scripts.Pstretch1Click();
        case process::MidiToSequence:
            return Midi.MidiConvClick();
        case process::SoundEditor:
            return Tools.OpenSoundfileViewer();
        case process::ViewSoundfile:
            return Tools.ViewSF1Click();
        case process::BreakEdit:
            return Tools.Break1Click();
        case process::GrainMill:
            return Tools.Grainmill1Click();
        case process::PitchCalculator:
            return Tools.MusiCalc1Click();
        case process::Calculator:
            return Tools.Calc1Click();
        case process::FirstFavourite:
        case process::SecondFavourite:
            // Gives 1 for FirstFavourite and 2 for SecondFavourite, which holds only while the two
            // numbers follow each other directly.
            return Tools.RunFavourite(number - process::FirstFavourite + 1);
        }
    });
}

// Returns false if the settings could not be loaded; none of the later steps has then been taken.
bool Engine::StartUp(const QString& programFolder)
{
    // Kept in a variable so that it lasts until StartUp returns, on either path.
    const auto busy = State.Status.BusyForNow();
    StartupSettings settings(State.Folders, State.Settings, State.Options, User);
    // Set before the load, so that the settings can already speak while they are being read.
    settings.Speak = [this](const QString& text) { State.Speech.SpeakText(text); };
    if (!settings.LoadStartupSettings(Installation, programFolder))
        return false;
    // From here on ShutDown asks its questions and clears up. After a failed load it returns true
    // at once, as there is no work to save.
    m_startupIncomplete = false;
    // Needs the TempDir that the settings provide, and has to come before EraseTempFiles below, so
    // that the folder is claimed before anything in it is removed.
    TellOfTempFolder(TempClaim.Claim(State.Folders.TempDir, State.Folders), State.Folders.TempDir, User);
    Devices.SelectWaveDevice();

    if (State.Options.RunCsd())
        State.Folders.CsoundDir = FindCsoundFolder(User);
    Hints.LoadMenuHints();
    Tools.LoadFavourites();
    State.Panels.SaveFolder = State.Folders.ProjDir;
    Eraser.EraseTempFiles();
    // The grid gets its size first, as the cell selected next has to exist in it.
    Navigator.ResizeGrid(State.Settings.NoRows, State.Settings.NoCols);
    Navigator.SelectGridCell({1, 0});
    Reset.ResetCurrentFileDisplay();
    Pool.StartUp(State.Settings.PoolSetting);
    Patches.StartUp();
    Processes.StartUp();
    Recent.StartUp();
    return true;
}

// Returns true if the program may close and false if it must stay open. All questions come before
// the first step that clears anything, so a Cancel at any of them leaves the patch and the
// temporary files as they were; what was saved up to then stays saved.
bool Engine::ShutDown()
{
    if (m_startupIncomplete)
        return true;

    State.Speech.SpeakText("Quit Kelvari note?  Yes / No to save History, or Cancel to stay");
    const Answer saveHistory =
        User.Ask(BoxKind::Confirmation, "Save History on Exit?", Buttons::YesNoCancel, kMainPlace);
    if (saveHistory == Answer::Cancel)
        return false;
    // A history that could not be written keeps the program open, so that it can be saved elsewhere; a cancelled
    // save dialog lets it close, as No would.
    if (saveHistory == Answer::Yes && History.AutoSaveHistory() == History::Saving::Failed)
        return false;
    // The first refusal ends the row of questions: if the pool's is cancelled, those about the
    // patch and process lists are not asked.
    if (!Pool.AskSavePool() || !Patches.AskSavePatchList() || !Processes.AskSaveProcessList())
        return false;
    // Written without a question, and only once nothing can keep the program open any more.
    Recent.SaveRecentList(Recent.ListFile);

    // The player is closed before the temporary files are erased, as a file it still holds open
    // might not be removable.
    emit State.Player.ClosePlayer();
    Clearer.ClearPatch();
    Eraser.EraseTempFiles();
    Reset.ResetCurrentFileDisplay();
    return true;
}

} // namespace kv
