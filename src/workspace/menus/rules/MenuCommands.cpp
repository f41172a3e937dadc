/*
 * Decides what a chosen menu item or grid cell leads to. Click sorts items by kind; a process goes
 * through Run, which handles notices, edits at the Selection and variants, and then on to
 * RunGridSelection, where grid cells enter directly. From there a number is either signalled as an
 * operation of its own, prepared by a helper here, or handed to the dispatcher. Level presets and
 * selection edits take the direct road instead, and are remembered so that they can be repeated.
 */
#include "workspace/menus/rules/MenuCommands.h"

#include "platform/files/Paths.h"
#include "runengine/roads/MixInputs.h"
#include "workspace/menus/rules/ProcessNotices.h"
#include "workspace/menus/rules/ProcessVariants.h"
#include "workspace/menus/tables/ProcessFamilies.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/selection/CellDescriptions.h"

namespace kv {
namespace {

constexpr ProcessSet kOwnOperations{"204, 520-521, 1502, 1891, 3081"};
constexpr ProcessSet kOutsideTools{"1000-1008, 3000, 3500, 3510, 3520, 3550"};

bool IsSelectionEdit(int process)
{
    return IsOneOf(process, {process::Cut, process::ZeroCut, process::Excise});
}

} // namespace

bool IsOperationOfItsOwn(int number)
{
    // 1003 counts through the range 1000-1008, and 204 through the first set.
    return kOwnOperations.Contains(number) || kOutsideTools.Contains(number);
}

bool MenuCommands::Click(const MenuItem& item)
{
    using Type = MenuItem::Type;
    switch (item.Kind) {
    case Type::Process:
        return Run(item.Process, item.Mode);
    case Type::Preset:
        return RunLevelPreset(item);
    case Type::Title:
        m_use.User.Inform(item.Explanation, kMenuPlace);
        break;
    case Type::Opener:
        OpenFamily(item.Family);
        break;
    case Type::ProcessTable:
        emit ProcessGridRequested(item.Group);
        break;
    case Type::Separator:
    case Type::Heading:
    case Type::Submenu:
        break;
    }
    // Items that explain, open or request something start no process, so they report false.
    return false;
}

bool MenuCommands::Run(int process, int mode)
{
    WorkspaceState& state = m_use.State;
    // Asked before anything else, so a refusal leaves no trace of the process in the repeat state.
    if (!AcceptsProcessNotice(process, m_use.User, state.Speech))
        return false;
    // With the Selection in use, a cut or excise skips the choice of variant as well as the
    // dispatcher.
    if (IsSelectionEdit(process) && state.Patch.UseSelection())
        return RunSelectionEdit(process);

    const int variant =
        ChooseProcessVariant(process, state.Folders.CDPDir, m_use.Grid.Cell(m_use.Grid.Selected()).OutFile);
    // A variant of 0 means that nothing is to be run.
    return variant != 0 && RunGridSelection(variant, mode);
}

bool MenuCommands::RunGridSelection(int number, int mode)
{
    // Tested first, so these numbers do not reach the dispatcher. The true result says that the
    // request was sent, not that the operation has finished.
    if (IsOperationOfItsOwn(number)) {
        emit OperationRequested(number);
        return true;
    }
    if (number == process::ListSoundFiles)
        return ListFiles();
    if (number == process::RemixToStereo)
        return RemixToStereo();
    // A new envelope sets its own length, so its times must not be fitted to a sound.
    if (IsOneOf(number, {process::CreateEnvelope, process::CreateEnvelopeFile}))
        m_use.ScaleBreakpoints = false;

    const bool done = m_use.Dispatch.RunProcess(number, mode);
    // The report is enlarged just when the run succeeded.
    if (done && number == process::AverageLevel)
        m_use.Report.Size = ReportSize::Enlarged;
    return done;
}

bool MenuCommands::RunSelectionEdit(int process)
{
    // Stored before the run, so an edit that fails can still be repeated.
    RememberForRepeat(process, 1);
    // This method can be called from outside Run, so the number is checked again. The grid gets
    // the focus whatever the result.
    const bool done = IsSelectionEdit(process) && m_use.Direct.RunProcessDirect(process);
    emit GridFocusWanted();
    return done;
}

void MenuCommands::OpenFamily(const QString& family)
{
    WorkspaceState& state = m_use.State;
    // LastMenu1Click reopens this family. It sends the signal itself, and so skips the speech and
    // status text below.
    state.Process.LastMenu = family;
    if (family == kLevelFamily) {
        state.Speech.SpeakText("Level");
    } else if (family == kQuickEditFamily) {
        state.Speech.SpeakText("Quick Edit");
    } else if (family == kInfoFamily) {
        state.Speech.SpeakText("Info");
        state.Status.State = "Display (Sound)File Information";
    }
    emit FamilyRequested(family);
}

void MenuCommands::LastMenu1Click()
{
    if (const QString& family = m_use.State.Process.LastMenu; !family.isEmpty())
        emit FamilyRequested(family);
}

// A level of 0.9 is passed as "-l0.9" when normalising and as plain "0.9" in other modes. The
// parameter file keeps the two apart too: after the mode and "0" come "0", "0.9" or "0.9", "0".
bool MenuCommands::RunLevelPreset(const MenuItem& preset)
{
    RememberForRepeat(preset.Process, preset.Mode);
    const QString mode = QString::number(preset.Mode);
    const QString& level = preset.Level;
    const bool normalise = LevelMode(preset.Mode) == LevelMode::Normalise;
    if (!m_use.Direct.RunProcessDirect(preset.Process, "modify loudness " + mode + ' ',
                                       normalise ? "-l" + level : level))
        return false;

    // The new cell is now the current one. With these values it can be edited on the parameter page.
    const CellPos cell = m_use.Grid.Current();
    // Reached just after a successful run; a failed one leaves the current cell's mode, text and
    // parameter file alone.
    m_use.Grid.Edit(cell).Mode = mode;
    m_use.Grid.SetText(cell, ProcessLabel(m_use.State.Folders.BatDir, preset.Process, preset.Mode));
    m_use.ParamFiles.WriteDirectParamFile(cell, preset.Process,
                                          {mode, "0", normalise ? "0" : level, normalise ? level : "0", "0", "0"});
    return true;
}

bool MenuCommands::ListFiles()
{
    WorkspaceState& state = m_use.State;
    // With a spare file in use its folder is listed without asking; otherwise the user picks one,
    // and an empty answer ends the command.
    const QString spare = state.Panels.UseSpareFile() ? state.Panels.SpareFile() : QString();
    const QString folder =
        spare.isEmpty() ? m_use.User.SelectFolder({"Select Folder", state.Folders.TempDir, false}) : FolderOf(spare);
    if (folder.isEmpty())
        return false;

    const QString quoted = '"' + folder + '"';
    state.Speech.SpeakText("Input Query: Enter file query e.g. piano*.*");
    const std::optional<QString> pattern =
        m_use.User.InputQuery("LIST FILES IN " + quoted, "Enter file query e.g. p*, P*, piano*", {});
    // Tests for a missing answer, not an empty one: an empty pattern still goes on to the run.
    if (!pattern)
        return false;
    m_use.Report.Size = ReportSize::Enlarged;
    return m_use.Direct.RunProcessDirect(process::ListSoundFiles, quoted, *pattern);
}

bool MenuCommands::RemixToStereo()
{
    const int channels = m_use.Convert.SplitChannels(m_use.Grid.Current());
    if (channels <= 2) // refused, and the user has been told
        return false;
    // The channel list has to be written before the process starts; if the check fails, the run is
    // skipped.
    return m_use.User.Check(WriteChannelInputList(m_use.Grid, m_use.State.Folders.TempDir, channels), kMainPlace) &&
           m_use.Dispatch.RunProcess(process::RemixToStereo);
}

void MenuCommands::RememberForRepeat(int process, int mode)
{
    m_use.State.Process.LastRepeatable = process;
    m_use.State.Process.LastRepeatableMode = mode;
}

} // namespace kv
