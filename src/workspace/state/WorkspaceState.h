#pragma once

#include "platform/observe/Watched.h"
#include "workspace/settings/Folders.h"
#include "workspace/settings/Settings.h"
#include "workspace/state/AnalysisDefaults.h"
#include "workspace/state/CommandRecord.h"
#include "workspace/state/PlayerLink.h"
#include "workspace/state/SpeechChannel.h"

#include <QScopeGuard>
#include <QString>

#include <optional>

namespace kv {

inline const QString kCaptionBase = QStringLiteral("KELVARINOTE 6   ");
inline const QString kSelectFileStatus = QStringLiteral("Select Sound/Analysis/etc. File to Process");
inline const QString kSelectSoundStatus = QStringLiteral("Select (Sound) file to process / play.");
inline const QString kSelectProcessStatus = QStringLiteral("Select Process using Menus or Grids.");

/// The main window's caption and the three panels of its status bar.
struct StatusBoard {
    Watched<QString> Caption{kCaptionBase};
    Watched<QString> Cell;
    Watched<QString> State{kSelectFileStatus};
    Watched<QString> Program;
    /// Shows the hourglass.
    Watched<bool> Busy;

    /// The hourglass until the returned guard ends.
    [[nodiscard]] auto BusyForNow()
    {
        const bool before = Busy();
        Busy = true;
        return qScopeGuard([this, before] { Busy = before; });
    }
};

/// The process in hand.
struct ProcessState {
    int ProcessNo = 0;
    int ProcessMode = 0;
    int HintedProcess = 0;
    int LastRepeatable = 0;
    int LastRepeatableMode = 1;
    QString LastMenu;
    /// The current cell itself receives the output: during patch runs and re-edits.
    bool RunInPlace = false;
    bool OutputsToGrid = true;
    bool SelectionToEnd = false;
    /// The next request may write into an occupied cell.
    bool SkipOutputCheck = false;
    /// The secondary inputs have just been confirmed, so the request goes on instead of asking for them.
    bool InputsChosen = false;
    /// Seconds; empty when it is not known.
    QString Input2Length;
    CDPStrRec CmdRec;
    ExtraCommandRecords ExtraCmdRecs;
};

enum class SidePanel { None, Files, Processes, Patches, Spare, Save };

/// What the side of the main window shows and holds.
struct PanelState {
    Watched<SidePanel> Showing{SidePanel::Files};
    /// The panel of secondary inputs.
    Watched<bool> InputsShowing;
    Watched<QString> SpareFile;
    /// The box beside the spare file: ticked, the file stands in for the current cell's.
    Watched<bool> UseSpareFile;
    /// What the save panel proposes.
    Watched<QString> SaveFolder;
    /// The save folder of the sound in hand, whether or not the project folder stands in for it; it comes back when
    /// the project folder is no longer used.
    QString OwnSaveFolder;
    Watched<QString> SaveName;
    Watched<QString> SaveExtension{".wav"};
    /// The file last saved from the grid or the spare slot.
    Watched<QString> SavedFile;
};

/// The switches around the grid, and the two-click commands that wait for their second cell.
struct PatchState {
    /// "Selection" rather than "Whole file".
    Watched<bool> UseSelection;
    Watched<bool> WholePatch{true};
    Watched<bool> SingleRow;
    /// Empty while no patch is loaded.
    Watched<QString> PatchName;
    Watched<QString> PatchDescription;
    /// Holds the file of the patch last loaded or saved.
    QString PatchFolder;
    /// The short name of the process that Undo would take back; nothing when there is none.
    Watched<std::optional<QString>> UndoName;
    Watched<bool> IncludeSource{true};
    Watched<bool> PatchPreview;
    Watched<bool> RunPatchInCell;
    Watched<bool> CopyPending;
    Watched<bool> LinkPending;
    /// A loaded patch is on its first run.
    bool PatchLoaded = false;
};

/// All of it belongs to the GUI thread.
struct WorkspaceState {
    kv::Folders Folders;
    kv::Settings Settings;
    kv::Options Options;
    AnalysisDefaults Analysis;
    StatusBoard Status;
    SpeechChannel Speech;
    PlayerLink Player;
    ProcessState Process;
    PanelState Panels;
    PatchState Patch;
};

} // namespace kv
