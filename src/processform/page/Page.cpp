/*
 * Holds the values, switches and data-file names of a process's parameters and options, and tells
 * the views about changes through signals and watched texts. Load rebuilds this state from a
 * description and leaves the mode at 0, so SwitchMode has to follow before any item is shown. An
 * edit to a value goes through NoteChange, which invalidates the preview, then through SwitchOn,
 * which brings an optional parameter into use, and ends in SelectParam or TurnToValue, which make
 * it the current one. Work done inside Quietly skips that last step, so one change can carry
 * others along without moving the focus.
 */
#include "processform/page/Page.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "processform/page/DatafileNames.h"
#include "processform/ranges/FitRanges.h"
#include "processform/ranges/SliderScale.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <algorithm>

namespace kv {

namespace {

/// Optional parameters that the program takes together or not at all.
struct LinkedParams {
    ProcessSet Processes;
    int First;
    int Last;
};

// The two rows of 1242 are independent pairs: switching 15 brings 16 along but leaves 17 and 18
// alone.
constexpr LinkedParams kLinkedParams[] = {{"57", 3, 5}, {"1242", 15, 16}, {"1242", 17, 18}};

constexpr ProcessSet kFirstParamStartsAsFile{"144"};
constexpr ProcessSet kSecondModeNeedsChannelPairs{"2210"};
constexpr ProcessSet kSecondModeNeedsFirstOption{"2372"};
/// Its modes 4 and 5 move one part of the spectrum up or down, and the checks refuse an interval the other way.
constexpr int kSplitTranspose = 12;
constexpr int kSplitInterval = 2;
constexpr int kMorphStaggerParam = 7;

} // namespace

// Output keeps references to Setup and Voice, so it sees later changes to the setup without being
// told.
Page::Page(const kv::Folders& folders, SpeechChannel& speech, Dialogs& dialogs, kv::Snapshots& snapshots)
    : Folders(folders), Snapshots(snapshots), Voice(speech, dialogs), Output(folders, Setup, Voice)
{
}

void Page::Load(ProcessDescription description)
{
    m_description = std::move(description);
    // Has to run before BuildParam, which takes defaults and slider positions from the
    // description.
    FitTimeRanges(m_description, Setup);
    m_params = {};
    m_options = {};
    m_mode = 0;
    m_fileTypes = ModeFileTypes(Setup, m_mode);
    Preview.Valid = false;
    // Parameters count from 1. Entry 0 stays blank and is what Param returns for a number that
    // does not exist.
    for (int param = 1; Has(param); ++param)
        BuildParam(param);
    Status.Help = "";
    Status.Command = "";
    Status.Output = "";
    SetCurrentParam(0);
    emit Loaded();
    emit DatafileDismissed();
}

void Page::BuildParam(int param)
{
    const ParamEntry& entry = Entry(param);
    ParamState& state = State(param);
    state.Value = entry.Default;
    // A default that has no place on the slider, such as a text, falls back to the entry's own
    // slider position, brought within the slider's limits.
    state.Position = ValueToSlider(entry, entry.Default).value_or(WithinSlider(entry, entry.SliderPos));
    state.On = entry.Required;
    state.TakesFile = entry.FileOnly() || (param == 1 && kFirstParamStartsAsFile.Contains(ProcessNo()));
    if (entry.Kind == ParamKind::Text)
        state.Datafile = entry.Default;
    else if (state.TakesFile)
        state.Datafile = ProposedDatafile(*this, param);
}

bool Page::SwitchMode(int mode)
{
    // Mode 0 or less means the first mode. The refusals that follow all come before anything is
    // changed, so a false result leaves the page as it was.
    mode = std::max(mode, 1);
    if (mode > m_description.ModeCount())
        return false;
    if (mode == 2 && kSecondModeNeedsChannelPairs.Contains(ProcessNo()) && Setup.InChannels % 2 != 0) {
        Voice.Boxes.Note("Mode doesn't work with odd number of channels");
        return false;
    }
    // Calling this again with the current mode keeps a valid preview but still lays the page out
    // anew, which HideOptionalParams uses.
    if (std::exchange(m_mode, mode) != mode)
        Preview.Valid = false;
    m_fileTypes = ModeFileTypes(Setup, mode);
    Output.ExpectType(m_fileTypes.OutfileType);
    Status.Output = OutfileLabel(m_fileTypes.OutfileType);
    Status.Command = "CDP: " + m_description.CommandStem(mode);
    if (mode == 2 && kSecondModeNeedsFirstOption.Contains(ProcessNo()))
        SetOption(1, true);
    if (ProcessNo() == kSplitTranspose && (mode == 4 || mode == 5))
        PointIntervalOfMode(mode == 4 ? 1 : -1);
    ShowModeItems();
    emit DatafileDismissed();

    // Set just before the selection so that the parameter's name is not spoken on top of the mode
    // that SelectMode announces.
    m_skipNameSpeech = true;
    SelectParam(m_description.ParamOfItem(std::max(m_description.Mode(mode).Items.value(0), 0)));
    // Comes after SelectParam, which would otherwise replace the mode's description with the help
    // of the first parameter.
    Status.Help = m_description.Mode(mode).Description;
    return true;
}

void Page::PointIntervalOfMode(int direction)
{
    const ParamState& interval = Param(kSplitInterval);
    const std::optional<double> value = ToReal(interval.Value);
    // A product below zero means the sign is wrong for the mode. In mode 4 the direction is 1, so
    // "-7" gives -7 and becomes "7"; in mode 5 "7" becomes "-7". Zero is left alone.
    if (interval.TakesFile || !value || *value * direction >= 0)
        return;
    const QString text = interval.Value.trimmed();
    Quietly([&] { SetValue(kSplitInterval, text.startsWith('-') ? text.mid(1) : '-' + text); });
}

void Page::ShowModeItems()
{
    // Flags are cleared first because the loop below only ever sets them, and an item of the
    // previous mode would otherwise stay on the page.
    for (ParamState& state : m_params)
        state.Listed = state.Shown = false;
    for (OptionState& state : m_options)
        state.Shown = false;

    // The modes of a mode set all run, so their items are on the page together.
    for (int mode = 1; mode <= m_description.ModeCount(); ++mode) {
        if (mode != m_mode && m_description.ModeSetCount <= 1)
            continue;
        for (const int item : m_description.Mode(mode).Items) {
            if (item == 0)
                break;
            if (const int param = m_description.ParamOfItem(item)) {
                State(param).Listed = true;
                // An optional parameter that is hidden remains Listed, which is how SwitchOn knows
                // that it belongs to the mode and may be revealed.
                State(param).Shown = State(param).On || !Setup.HideOptionalParams;
            } else if (const int option = m_description.OptionOfItem(item)) {
                m_options[std::size_t(option)].Shown = true;
            }
        }
    }
    emit LaidOut();
}

void Page::SelectMode(int mode)
{
    if (SwitchMode(mode))
        Voice.SpeakText("Mode " + QString::number(m_mode) + ", " + m_description.Mode(m_mode).Name);
}

void Page::HideOptionalParams(bool hide)
{
    Setup.HideOptionalParams = hide;
    // Required parameters ignore the call, so only optional ones go off. It is done quietly so
    // that the focus does not run through them all. Unhiding leaves the switches as they are.
    Quietly([&] {
        for (int param = 1; hide && Has(param); ++param)
            SetParamOn(param, false);
    });
    SwitchMode(m_mode);
}

const ParamState& Page::Param(int param) const
{
    return m_params[Has(param) ? std::size_t(param) : 0];
}

QString Page::ParamCaption(int param) const
{
    const QString name = Entry(param).Name.toUpper();
    return Entry(param).Required ? name : "[" + name + "]";
}

void Page::SetCurrentParam(int param)
{
    m_currentParam = Has(param) ? param : 0;
    Status.Param = "Param: " + (Has(param) ? Entry(param).Name.toUpper() : "[none]");
    emit CurrentParamChanged();
}

void Page::SelectParam(int param, ParamFocus focus)
{
    if (m_quiet)
        return;
    // Must be read before SetCurrentParam overwrites the old number. It limits the stagger note
    // below to the moment of arrival, not each further click.
    const bool arriving = param != m_currentParam;
    SetCurrentParam(param);
    const ParamState& state = Param(param);
    if (!state.Shown)
        return;

    Status.Help = Entry(param).LongHelp;
    emit FocusRequested(param, focus);
    // Someone about to edit hears the current text, and any other arrival hears the name, unless
    // SwitchMode asked for silence once.
    if (focus == ParamFocus::Edit)
        Voice.SpeakText(state.Text());
    else if (!std::exchange(m_skipNameSpeech, false))
        SpeakParamName(param);

    if (state.TakesFile && Entry(param).Kind != ParamKind::Text)
        emit DatafileSelected(param);
    if (arriving && ProcessNo() == process::Morph && param == kMorphStaggerParam) {
        const QString what = "MORPH STAGGER: This value delays the start of the morph.";
        const QString therefore = "Therefore AMP START and FREQ START must not be less than STAGGER.";
        Voice.Tell(BoxKind::Note, what + "\n" + therefore, "Message: " + what + therefore);
    }
}

void Page::SpeakParamName(int param)
{
    const ParamEntry& entry = Entry(param);
    if (Param(param).Shown) {
        Voice.SpeakText((entry.Required ? "Parameter " : "Optional Parameter ") + QString::number(param) + ", " +
                        entry.Name + (entry.Switchable() ? ", Tee Vee" : ""));
    }
}

void Page::NoteChange(int param)
{
    Preview.Valid = false;
    emit ParamChanged(param);
}

// Makes the parameter current after its value has changed, without requesting focus, speaking or
// selecting a data file as SelectParam does.
void Page::TurnToValue(int param)
{
    if (m_quiet)
        return;
    SetCurrentParam(param);
    Status.Help = Entry(param).LongHelp;
    emit DatafileDismissed();
}

void Page::SetValue(int param, QString text, ParamFocus focus)
{
    // Done before the comparison, so that typing "0,5" over "0.5" counts as no change and the
    // preview stays valid.
    text.replace(',', '.');
    if (!Has(param) || text == State(param).Value)
        return;
    ParamState& state = State(param);
    state.Value = text;
    // A text that has no slider position leaves the slider where it was, while the text itself is
    // kept.
    state.Position = ValueToSlider(Entry(param), text).value_or(state.Position);
    NoteChange(param);
    SwitchOn(param, true, focus);
    // Shown is read after SwitchOn, which may just have revealed the parameter.
    if (state.Shown && !state.TakesFile)
        TurnToValue(param);
}

void Page::MoveSlider(int param, int position)
{
    position = WithinSlider(Entry(param), position);
    if (!Has(param) || position == State(param).Position)
        return;
    ParamState& state = State(param);
    state.Position = position;
    // The position is already stored, so if the slider yields no value there the old text remains
    // beside the new position.
    state.Value = SliderToValue(Entry(param), position).value_or(state.Value);
    NoteChange(param);
    SwitchOn(param, true, ParamFocus::Slider);
    TurnToValue(param);
}

void Page::SetParamOn(int param, bool on)
{
    SwitchOn(param, on, ParamFocus::Slider);
}

void Page::SwitchOn(int param, bool on, ParamFocus focus)
{
    // Besides sparing needless work, the test for an unchanged switch ends the recursion through
    // linked parameters below.
    if (!Has(param) || Entry(param).Required || State(param).On == on)
        return;
    State(param).On = on;
    NoteChange(param);
    if (on && State(param).Listed && !State(param).Shown)
        ShowModeItems(); // a recalled value is never used unseen
    // With process 57, switching on 4 calls this for 3, 4 and 5. Each partner runs the same loop,
    // but those already on return at once. Quietly leaves the selection to the parameter that the
    // user touched.
    Quietly([&] {
        for (const LinkedParams& linked : kLinkedParams) {
            if (!linked.Processes.Contains(ProcessNo()) || param < linked.First || param > linked.Last)
                continue;
            for (int other = linked.First; other <= linked.Last; ++other)
                SetParamOn(other, on);
        }
    });
    SelectParam(param, focus);
    // Written last because SelectParam puts up the parameter's help even when it has just been
    // switched off.
    Status.Help = on ? Entry(param).LongHelp : m_description.Mode(m_mode).Description;
}

void Page::SetDatafileMode(int param, bool takesFile)
{
    if (!Entry(param).Switchable() || State(param).TakesFile == takesFile)
        return;
    ParamState& state = State(param);
    state.TakesFile = takesFile;
    if (takesFile) {
        // Quiet because the selection follows at the end, once the data file is settled and the
        // change of mode has been announced.
        Quietly([&] { SetParamOn(param, true); });
        // A file chosen earlier is kept if it still exists, so switching to a value and back does
        // not lose it.
        if (!FileExists(ResolveDatafilePath(state.Datafile)))
            state.Datafile = ProposedDatafile(*this, param);
    }
    NoteChange(param);
    emit DatafileModeChanged(param);
    if (takesFile)
        SelectParam(param);
    else
        TurnToValue(param);
}

void Page::SetDatafile(int param, const QString& name)
{
    if (!Has(param) || State(param).Datafile == name)
        return;
    State(param).Datafile = name;
    NoteChange(param);
}

void Page::RenameDatafile(int param, const QString& name)
{
    // For a new name with the same content: SetDatafile marks the preview invalid through
    // NoteChange, and this puts the former state back.
    const bool valid = Preview.Valid;
    SetDatafile(param, name);
    Preview.Valid = valid;
}

QString Page::ResolveDatafilePath(const QString& name) const
{
    // A leading tilde marks a temporary file, which is looked up in the temporary folder even when
    // DatafileFolder is set. Other names go to DatafileFolder while it exists, else to the user's
    // folder.
    if (name.startsWith('~'))
        return ResolveStoredPath(name, Folders.TempDir);
    return ResolveStoredPath(name, FolderExists(DatafileFolder) ? AsFolder(DatafileFolder) : Folders.UserDir);
}

const OptionState& Page::Option(int option) const
{
    // Numbers outside 1 to kMaxOptions give the blank entry 0, so callers can ask without
    // checking.
    return m_options[option >= 1 && option <= kMaxOptions ? std::size_t(option) : 0];
}

void Page::SetOption(int option, bool ticked)
{
    if (option < 1 || option > m_description.OptionCount() || Option(option).Ticked == ticked)
        return;
    m_options[std::size_t(option)].Ticked = ticked;
    Preview.Valid = false;
    Status.Help = ticked ? m_description.Option(option).LongHelp : m_description.Mode(m_mode).Description;
    emit OptionChanged(option);
}

} // namespace kv
