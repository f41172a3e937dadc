#pragma once

#include "platform/observe/Watched.h"
#include "processform/description/ProcessDescription.h"
#include "processform/exchange/FormSetup.h"
#include "processform/exchange/Snapshots.h"
#include "processform/page/OutputFile.h"
#include "processform/page/PageFileTypes.h"
#include "processform/page/PageVoice.h"
#include "workspace/markers/MarkerList.h"
#include "workspace/settings/Folders.h"

#include <QObject>
#include <QString>

#include <array>
#include <utility>

namespace kv {

/// What the user has set for one parameter. A mode switch changes only Listed and Shown.
struct ParamState {
    QString Value = "0";
    QString Datafile; ///< What stands for the value while TakesFile: a file name, or the word of a text parameter.
    int Position = 0; ///< Of the slider.
    bool TakesFile = false;
    bool On = false;     ///< The Y/N box; a required parameter is always on.
    bool Listed = false; ///< The current mode takes it.
    bool Shown = false;  ///< Listed, and not left out as an optional parameter.

    const QString& Text() const { return TakesFile ? Datafile : Value; }
    bool InUse() const { return Shown && On; }
};

struct OptionState {
    bool Ticked = false;
    bool Shown = false;
};

/// The window's caption and the four panels of its status bar.
struct PageStatus {
    Watched<QString> Caption;
    Watched<QString> Param;
    Watched<QString> Help;
    Watched<QString> Command;
    Watched<QString> Output;
};

/// The page's boxes and menu ticks. They last from one showing to the next unless the set-up gives them.
struct PageSwitches {
    Watched<bool> BypassChecks;
    Watched<bool> ResetOnExit;
    Watched<bool> StorePresetData{true};
    Watched<bool> AutoScaleData{true};
    Watched<bool> UseWebDocs;
    Watched<bool> UseGlobalPresets;
    Watched<bool> UseMarks;
    Watched<bool> ReturnMarkers{true};
    Watched<bool> BalanceOutput;
    Watched<bool> MultiParams;
    Watched<bool> ShowSelection;
};

/// Previews are numbered from 1. Every change on the page clears Valid.
struct PreviewMark {
    bool Valid = false;
    int No = 0;
    int Count = 0;
};

/// Where the keyboard goes when a parameter is selected.
enum class ParamFocus { Slider, Edit };

/// The one copy of what is set on the parameter page. Widgets, presets and previews all change it through these
/// operations and follow its signals. Modes, parameters and options are numbered from 1; an operation on a number
/// that the process does not have does nothing.
class Page : public QObject {
    Q_OBJECT

public:
    Page(const kv::Folders& folders, SpeechChannel& speech, Dialogs& dialogs, kv::Snapshots& snapshots);

    const kv::Folders& Folders;
    kv::Snapshots& Snapshots;
    FormSetup Setup;
    PageVoice Voice;
    OutputFile Output;
    PageStatus Status;
    PageSwitches Switches;
    PreviewMark Preview;
    MarkerList Markers;
    /// The function's name as the caption shows it.
    QString FunctionLabel;
    /// Where relative data file names lie: the folder of the presets file in use, else the user-data folder.
    QString DatafileFolder;
    /// The sound in the page's player: the input's, or the preview that is shown; empty while there is none.
    QString LoadedSound;

    int ProcessNo() const { return Setup.ProcessNo; }
    /// With its ranges fitted to the input.
    const ProcessDescription& Description() const { return m_description; }
    const ParamEntry& Entry(int param) const { return m_description.Param(param); }
    /// Builds the page with the defaults of the description, in no mode yet. An empty description empties the page.
    void Load(ProcessDescription description);

    /// 0 while none is chosen.
    int Mode() const { return m_mode; }
    const PageFileTypes& FileTypes() const { return m_fileTypes; }
    /// False, perhaps with a message, when the process has no such mode for this input.
    bool SwitchMode(int mode);
    /// Switches and announces it.
    void SelectMode(int mode);
    void HideOptionalParams(bool hide);

    const ParamState& Param(int param) const;
    /// The name in capitals, in square brackets when it is optional.
    QString ParamCaption(int param) const;
    /// 0 for none.
    int CurrentParam() const { return m_currentParam; }
    void SelectParam(int param, ParamFocus focus = ParamFocus::Slider);
    void SpeakParamName(int param);

    /// As typing does: commas become points, the slider follows and an optional parameter is switched on.
    void SetValue(int param, QString text, ParamFocus focus = ParamFocus::Edit);
    void MoveSlider(int param, int position);
    /// The Y/N box.
    void SetParamOn(int param, bool on);
    /// The T-V switch.
    void SetDatafileMode(int param, bool takesFile);
    void SetDatafile(int param, const QString& name);
    /// Points the parameter at a copy of its data, which leaves a preview valid.
    void RenameDatafile(int param, const QString& name);
    QString ResolveDatafilePath(const QString& name) const;

    const OptionState& Option(int option) const;
    void SetOption(int option, bool ticked);

    /// Makes several changes without selecting each parameter that they touch.
    template <typename Changes>
    void Quietly(Changes changes)
    {
        const bool before = std::exchange(m_quiet, true);
        changes();
        m_quiet = before;
    }

signals:
    /// A process is about to be put on the page; Setup already names it.
    void SettingUp();
    /// The description was replaced, and with it every value.
    void Loaded();
    /// The process is on the page, in its mode and with its starting values.
    void Ready();

    /// The mode, or which parameters and options are shown, has changed.
    void LaidOut();
    void ParamChanged(int param);
    void OptionChanged(int option);
    void CurrentParamChanged();
    void FocusRequested(int param, kv::ParamFocus focus);

    /// A parameter that takes a data file was selected: the data panel is to show that file.
    void DatafileSelected(int param);
    /// The page has turned to a plain value: the data panel makes way.
    void DatafileDismissed();
    /// The T-V switch was worked. When ticked, DatafileSelected follows.
    void DatafileModeChanged(int param);
    /// The user has left the box with the file's name.
    void DatafileNameLeft(int param);
    /// A check has changed the file on disk.
    void DatafileRewritten(int param);
    void SnapshotRecalled();

private:
    bool Has(int param) const { return param >= 1 && param <= m_description.ParamCount(); }
    ParamState& State(int param) { return m_params.at(std::size_t(param)); }
    void BuildParam(int param);
    void ShowModeItems();
    /// Turns a numeric interval that points against the mode (1 up, -1 down) the other way.
    void PointIntervalOfMode(int direction);
    void SetCurrentParam(int param);
    void TurnToValue(int param);
    void SwitchOn(int param, bool on, ParamFocus focus);
    void NoteChange(int param);

    ProcessDescription m_description;
    // Element 0 stays as it is and stands for every number that the process does not have.
    std::array<ParamState, kMaxParams + 1> m_params;
    std::array<OptionState, kMaxOptions + 1> m_options;
    PageFileTypes m_fileTypes;
    int m_mode = 0;
    int m_currentParam = 0;
    bool m_quiet = false;
    bool m_skipNameSpeech = false;
};

} // namespace kv
