/*
 * Holds the program's working parts by value and wires them by passing earlier members into the
 * initialisers of later ones. Members are constructed in the order of their declaration and
 * destroyed in reverse, so that order is part of what the code means: a line moved above something
 * it takes would be handed an object that does not exist yet. State, User and Grid are shared by a
 * large part of the members. A run is wired from Dispatch through Direct or WithForm to Launcher
 * and Finisher.
 */
#pragma once

#include "editors/column/page/DataEditor.h"
#include "editors/launch/DataCommands.h"
#include "platform/audio/PortAudioOutput.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Installation.h"
#include "processform/pagemarkers/PageMarkers.h"
#include "processform/presets/Presets.h"
#include "processform/preview/Previews.h"
#include "processform/session/ProcessForm.h"
#include "runengine/cells/CellCopier.h"
#include "runengine/cells/CellEditor.h"
#include "runengine/conversions/Conversions.h"
#include "runengine/params/PresetFileCommands.h"
#include "runengine/patches/PatchInCell.h"
#include "runengine/patches/PatchSaver.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"
#include "runengine/tools/MidiConversion.h"
#include "runengine/tools/OutsideTools.h"
#include "runengine/tools/ScriptCells.h"
#include "workspace/clearing/CellShifter.h"
#include "workspace/clearing/PageReset.h"
#include "workspace/devices/AudioDevices.h"
#include "workspace/dispatch/ParamFileRun.h"
#include "workspace/files/FileOpener.h"
#include "workspace/graphs/launcher/GraphLauncher.h"
#include "workspace/grid/GridModel.h"
#include "workspace/help/HelpDocuments.h"
#include "workspace/inputs/InputPicker.h"
#include "workspace/markers/MarkerCommands.h"
#include "workspace/menus/rules/MenuCommands.h"
#include "workspace/menus/rules/MenuHints.h"
#include "workspace/panels/FavouritePrograms.h"
#include "workspace/panels/FilePool.h"
#include "workspace/panels/FileSaver.h"
#include "workspace/panels/PatchList.h"
#include "workspace/panels/ProcessList.h"
#include "workspace/panels/RecentFiles.h"
#include "workspace/panels/SpareSlot.h"
#include "workspace/paste/SegmentPaste.h"
#include "workspace/player/CellPlayer.h"
#include "workspace/player/SpectralPlayer.h"
#include "workspace/settings/TempFolderClaim.h"
#include "workspace/setup/SettingsExchange.h"
#include "workspace/state/WorkspaceState.h"

#include <QObject>

namespace kv {

/// The program without its windows. It has no rules of its own: it creates them in the order in which they need each
/// other, connects those that may not know each other, and takes them through start-up and shutdown.
class Engine : public QObject {
    // Stands ahead of the other members, so it is built before them and destroyed after them.
    // Speakers is only a reference, and a player that still uses it while the engine is being
    // destroyed needs the object behind it alive.
    PortAudioOutput m_soundSystem;

public:
    /// Tests pass `speakers` that stand in for the sound system.
    Engine(Dialogs& dialogs, const kv::Installation& installation, AudioOutput* speakers = nullptr);

    /// False when the program cannot work; the user has been told why.
    bool StartUp(const QString& programFolder);
    /// Asks the closing questions and tidies up. False when the user chose to stay.
    bool ShutDown();

    // Only a reference is kept, so the object passed in has to outlive the engine. Application
    // meets this by declaring its own dialogs above its Engine member.
    Dialogs& User;
    // Inside the class the plain name now means this member, so the type needs its kv:: prefix.
    // The same holds for the other members that are named after their type, such as DataEditor and
    // Presets.
    const kv::Installation Installation;
    AudioOutput& Speakers;
    WorkspaceState State;
    TempFolderClaim TempClaim;
    // Built without a desktop. Application hands one over through SetDesktop in its constructor,
    // once the engine is complete.
    ScriptRunner Runner{State, User};
    HelpDocuments Help{State, Runner, User};
    kv::DataEditor DataEditor{State, Runner, User};
    kv::GraphEditor GraphEditor{DataEditor, State.Folders, User};
    // Its PatchMemo is an argument of Clearer, Shifter, Undo and Finisher, so Writer has to stay
    // above all four.
    TScriptFm Writer{State, User};
    kv::Snapshots Snapshots;
    ProcessForm Form{State.Folders, State.Speech, User, Snapshots};
    kv::Presets Presets{Form, State.Settings};
    kv::PagePlayer PagePlayer{Form, State.Settings, Speakers};
    // Takes members of two other parts, Form.Page and PagePlayer.Transport, so both owners must be
    // fully built by now. Its Memo is set later by Application, because the panel it points to
    // belongs to a window.
    kv::PageMarkers PageMarkers{Form.Page, PagePlayer.Transport};
    kv::Previews Previews{Form, PagePlayer, State, Writer, Runner};
    MarkerList Markers;
    kv::MarkerCommands MarkerCommands{Markers, User, State.Folders, kMainPlace};
    GridModel Grid;
    Conversions Convert{State, User, Grid, Writer, Runner};
    TInfoFm InfoFm{State.Folders, Runner, User};
    kv::History History{State, Grid, User};
    kv::Report Report{State, User};
    CellDisplay Display{State, Grid};
    CurrentFile File{State, Grid, Display, InfoFm, User};
    GridNavigator Navigator{State, Grid, Display, File, User};
    // Eraser goes into Clearer, Clearer into Sources, Sources into Loader, and Loader into Opener.
    // A new part in this chain belongs below the last member it takes and above the first one that
    // takes it.
    CellEraser Eraser{State, Grid, User};
    GridClearer Clearer{State, Grid, Display, Navigator, Eraser, Writer.PatchMemo, User};
    CellShifter Shifter{State, Grid, Navigator, Clearer, Writer.PatchMemo, History, User};
    PageReset Reset{State, Grid, Display, File, Clearer, Report, User};
    FileCopier Copier{State, Grid, Writer, Runner, History, User};
    RowSources Sources{State, Grid, Display, Navigator, Clearer, Eraser, Copier, InfoFm, User};
    FileLoader Loader{State, Grid, Display, File, Navigator, Sources, History};
    FileOpener Opener{State, Display, File, Sources, Loader, Report, User};
    CellPlayer Player{State, User, Grid, Markers, Speakers};
    // Unlike Player it gets no Speakers, but the Writer and Runner with which scripts are written
    // and run.
    kv::SpectralPlayer SpectralPlayer{State, User, Writer, Runner};
    SegmentPaste Paste{State, Grid, Writer, Runner};

    // The way of a run, from its end back to its request.
    RunHosts Hosts{.Form = &Form};
    CellParamFiles ParamFiles{State, User, Snapshots};
    PresetFileCommands PresetFiles{State, User, Report};
    SelectionScope Scope{State, Grid, Player};
    CellRecorder Recorder{State, Grid, ParamFiles, History};
    // The outer braces call the constructor and the inner ones form its single argument, which
    // gathers the parts it works with. The names inside must keep the order that the argument's
    // type expects.
    FurtherOutputs Further{{State, User, Grid, InfoFm, Eraser, Clearer}};
    Undoer Undo{{State, User, Grid, Display, Clearer, Writer.PatchMemo, Further}};
    SoundUtilities Utilities{{State, User, Grid, Navigator, Writer, Runner}};
    // The end of a run takes the most parts, among them Further, Undo and Utilities, and so it can
    // only come after them.
    RunFinisher Finisher{{State, User, Grid, Display, InfoFm, Loader, Report, Markers, Writer.PatchMemo, Convert, Scope,
                          Recorder, Further, Undo, Utilities}};
    RunLauncher Launcher{{State, User, Grid, Scope, Writer, Runner}};
    InputFinder Finder{{State, User, Grid, Navigator, File, Convert, Scope, Sources.SourceFile}};
    FormPreparer Preparer{
        {State, User, Grid, File, InfoFm, Convert, Player, Markers, MarkerCommands, Scope, Finder, ParamFiles}};
    // WithForm and Direct are the two roads of a run. Both take Launcher, Further and Finisher, so
    // a change in one of these reaches both. Only WithForm takes Hosts and Preparer, and only
    // Direct takes Player and Paste.
    FormRoad WithForm{{State, User, Grid, Hosts, Loader, Writer, Runner, Preparer, Launcher, Further, Finisher}};
    DirectRoad Direct{{State, User, Grid, Player, Paste, Scope, Finder, ParamFiles, Launcher, Further, Finisher}};
    SecondaryInputs Inputs{State, User, Grid, Copier};
    InputPicker Picker{{State, User, Grid, Navigator, Copier, Loader, Opener, Convert, Paste, Inputs}};
    // Takes both roads and therefore follows them. ParamRun, Menus, PatchInCell, Editor, Processes
    // and Scripts take Dispatch in turn.
    Dispatcher Dispatch{{State, User, Grid, Report, Scope, Finder, Inputs, Launcher, Direct, WithForm, Finisher}};
    ParamFileRun ParamRun{State, User, ParamFiles, Dispatch};
    DataCommands Data{{State, User, Grid, DataEditor, Convert, Loader, History, Report, Markers}};
    GraphLauncher Graphs{State, User, Grid, Display, File, Opener, GraphEditor};
    MenuCommands Menus{
        {State, User, Grid, Report, Convert, ParamFiles, Direct, Dispatch, Form.Page.Switches.AutoScaleData}};
    MenuHints Hints{State, Report};

    // Running cells again, and what builds on that.
    CellRunner CellRuns{{State, User, Grid, File, Eraser, Copier, Picker, Finder, Launcher, Further, Writer, Runner}};
    // Builds on CellRuns, and the saver, loader, editor and copier below build on PatchRuns.
    PatchRunner PatchRuns{{State, User, Grid, Navigator, Display, Report, CellRuns}};
    kv::PatchSaver PatchSaver{{State, User, Grid, Writer, CellRuns, PatchRuns}};
    kv::PatchLoader PatchLoader{{State, User, Grid, Navigator, Clearer, Eraser, Report, Writer, CellRuns, PatchRuns}};
    // Takes PatchLoader, so it cannot move up to the other parts that deal with inputs and
    // Dispatch.
    kv::PatchInCell PatchInCell{{State, User, Grid, InfoFm, Copier, Inputs, Launcher, Dispatch, PatchLoader}};
    CellEditor Editor{{State, User, Grid, Navigator, Display, Eraser, ParamFiles, Inputs, Dispatch, PatchRuns}};
    kv::CellCopier CellCopier{{State, User, Grid, Eraser, History, PatchRuns}};

    // The settings page's part.
    AudioDevices Devices{State, User, Writer, Runner, Report};
    SettingsExchange Exchange{{State, User, Grid, Navigator, Clearer, TempClaim}};

    // The side panels and their lists.
    FilePool Pool{{State, User, Grid, Navigator, Loader, Opener}};
    PatchList Patches{{State, User, PatchLoader, PatchInCell}};
    ProcessList Processes{{State, User, Grid, ParamFiles, ParamRun, Dispatch}};
    SpareSlot Spare{{State, User, Grid, Loader, Display}};
    RecentFiles Recent{State, User};
    // Takes the List inside Inputs rather than Inputs itself, and Recent, which has to be declared
    // before it.
    FileSaver Saver{{State, User, Grid, Copier, History, Convert, Loader, Display, Recent, Inputs.List}};

    // Cells and tools of programs from outside.
    ScriptCells Scripts{{State, User, Grid, Inputs, Writer, Runner, Launcher, Direct, Dispatch, Snapshots}};
    MidiConversion Midi{State, User};
    OutsideTools Tools{State, User, Grid, Runner};
    FavouritePrograms FavouriteFiles{State, User, Tools};

private:
    // An initialiser can only pass on parts that already exist, so a link from an earlier part to
    // a later one has to be made once both are built.
    void Connect();
    void ConnectGrid();
    void ConnectRuns();
    void ConnectPatches();
    void ConnectTools();

    // Starts as true, so an engine that was only constructed already counts as not fully started.
    bool m_startupIncomplete = true;
};

} // namespace kv
