/*
 * Adds the main window's own controls to the shared PlayerView and joins them to CellPlayer, the
 * marker commands and the paste. Playing goes through CellPlayer, which picks the file, while
 * pausing and loop positions use the transport directly. Recording and cutting are not done here
 * but announced by signal with a process number. The constructor fills the rows first and then
 * places the panel in the frame.
 */
#include "workspace/playerpanel/PlayerPanel.h"

#include "workspace/processes/ProcessNumbers.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace kv {
namespace {

constexpr double kShortestSpan = 16;
constexpr QColor kRecordRed(232, 72, 72);
constexpr Glyph kOpenPlayer{"O 12 12 9.5", "M9.5 7.5 L16.5 12 L9.5 16.5 Z"};
constexpr Glyph kClosePlayer{"O 12 12 9.5 M7.5 16 H16.5", "M12 6.5 L17 13 H7 Z"};

} // namespace

// The lambdas capture this before the panel's own members are set, so PlayerView may store them
// but must not call them while it is being built.
PlayerPanel::PlayerPanel(MainFrame& frame, WorkspaceState& state, const GridModel& grid, CellPlayer& player,
                         MarkerCommands& markers, SegmentPaste& paste)
    : PlayerView(player.Transport, markers,
                 {.ButtonsName = "TptBtnsPnl",
                  .PositionBarName = "PlayScroll",
                  .ShortestSpan = kShortestSpan,
                  .LoopPtName = "GetStartPtBtn",
                  .Play = [&player] { player.Play(); },
                  .AddLoopStart = [this] { LoopStartToMarkers(); },
                  .AddEndTime = [this] { EndTimeToMarker(); }}),
      m_frame(frame), m_state(state), m_grid(grid), m_player(player)
{
    m_waveform->SetPrompt("DROP A SAMPLE HERE     HIT SPACEBAR TO PLAY");
    AddControls();
    AddScopeBox();
    AddPlayerCommands();
    AddMarkersMenu();
    AddPasteCommands(paste);
    ReturnFocusWith([&frame] { frame.FocusGrid(); });
    OnBackgroundClick(this, [&state] { state.Speech.SpeakText("Transport"); });
    frame.Place(Area::Player, this, 1);

    // AutoPlay, not Play: it acts only on a player that is Ready, and a failure of the transport
    // then goes to the status line instead of a message box.
    connect(&state.Player, &PlayerLink::Play, this, [&player] { player.AutoPlay(); });
    m_transport.Looping.OnChange(this,
                                 [&state](bool on) { state.Status.State = on ? "LOOP PLAY" : kSelectFileStatus; });
}

// Going on after a pause also runs CellPlayer::Play, so another cell or spare file chosen in the
// meantime is opened and played instead. With the player closed nothing happens.
void PlayerPanel::PlayOrPause()
{
    if (m_transport.IsPlaying())
        m_transport.Pause();
    else if (m_transport.IsOpen())
        m_player.Play();
}

void PlayerPanel::AddControls()
{
    m_transportRow->addWidget(TextButton("LoopWholeBtn", "Loop Whole File", [this] {
        m_transport.SetLoopStart(0);
        m_transport.SetLoopEnd(m_transport.Length());
    }));
    QToolButton* record =
        IconButton("RecBtn", glyph::Record, "RECORD Soundfile...", [this] { emit ProcessChosen(process::Record); });
    record->setIcon(DrawnIcon(glyph::Record, kRecordRed));
    m_transportRow->addWidget(record);
    m_transportRow->addStretch();

    QLabel* caption = StyledLabel("Selection:", Look::Muted);
    caption->setObjectName("LpLenLbl");
    auto* length = new QLabel;
    length->setObjectName("SegLenLbl");
    // Room for nine characters is kept, so the row does not shift as the time changes; with six
    // decimals that fits times below 100 seconds.
    length->setMinimumWidth(length->fontMetrics().horizontalAdvance("00.000000"));
    m_player.SelectionLength.Watch(length, [length](const QString& text) { length->setText(text); });
    m_transportRow->addWidget(caption);
    m_transportRow->addWidget(length);

    m_markerRow->addStretch();
    m_markerRow->addWidget(TextButton(
        "CutBtn", "CUT", [this] { CutBtnClick(); }, "Cut portion at Markers or LoopPoints (Ctrl+K)"));
}

void PlayerPanel::AddScopeBox()
{
    auto* box = new QGroupBox("PROCESS");
    auto* whole = new QRadioButton("Whole file");
    auto* selection = new QRadioButton("Selection");
    Describe(whole, "RBWhole", "Process the whole file");
    Describe(selection, "RBLoops", "Process the Selection between the loop points");
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(0);
    column->addWidget(whole);
    column->addWidget(selection);
    m_sideColumn->addWidget(box);

    Watched<bool>& useSelection = m_state.Patch.UseSelection;
    // Qt does not let the checked button of an exclusive group be unchecked directly, so the
    // wanted button is checked and the other one goes off by itself.
    useSelection.Watch(box, [whole, selection](bool on) { (on ? selection : whole)->setChecked(true); });
    // One connection is enough: radio buttons with the same parent exclude each other, so choosing
    // Whole file toggles Selection off and stores false. The watcher then checks a button that is
    // already checked, which emits nothing, and the round ends.
    connect(selection, &QRadioButton::toggled, box, [&useSelection](bool on) { useSelection = on; });
}

void PlayerPanel::AddPlayerCommands()
{
    const auto open = [this] { m_player.OpenPlayerIfPlayable(); };
    // CloseAsAsked, unlike ClosePlayer, sets the flag that stops Follow from opening the player
    // again at the next grid change.
    const auto close = [this] { m_player.CloseAsAsked(); };
    m_frame.AddToolButton(ToolGroup::Player, "SfileOpenBtn", DrawnIcon(kOpenPlayer), "OPEN Soundfile Player", open);
    m_frame.AddToolButton(ToolGroup::Player, "SfileCloseBtn", DrawnIcon(kClosePlayer), "CLOSE Soundfile Player", close);

    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::FilePlayer);
    menu.Item("OpenSFile1", "Open Soundfile Player", "F10", open);
    menu.Item("CloseSFile1", "Close Soundfile Player", "Ctrl+F10", close);
    menu.Item("RecSf1", "&Record Soundfile", "F11", [this] { emit ProcessChosen(process::Record); });
}

void PlayerPanel::AddMarkersMenu()
{
    const MenuBuilder menu = m_frame.Menus().Section(MenuSection::Markers);
    menu.Item("PlayPtToMrk1", "Play point to Marker", "F3", [this] {
        m_markers.AddMarker(m_transport.PlayPosition());
        m_frame.FocusGrid();
    });
    menu.Item("Start2Markers", "Loop start to Markers", "Ctrl+M", [this] { LoopStartToMarkers(); });
    menu.Item("ReplaceMarker1", "Loop Start to Left Marker", {},
              [this] { m_markers.ReplaceLeftMarker(m_transport.LoopStart()); });
    menu.Item("MrkEnd1", "&End Time (file length) to Marker", "Shift+Alt+M", [this] { EndTimeToMarker(); });
    menu.Separator();
    menu.Item("LoopsToMarkers1", "Loops to Markers", "Shift+Ctrl+F3", [this] { GetLoops(); });
    menu.Item("MarkersToLoops1", "Markers to Loops", "Alt+F3", [this] { SetLoops(); });
    menu.Separator();
    AddListCommands(menu);
    menu.Separator();
    menu.Item("LoadMarks1", "&Load Markers File...", "Ctrl+Alt+F3", [this] { m_markers.LoadMarkerFile(); });
    menu.Item("SaveMarks1", "&Save Markers As...", "Shift+Alt+F3", [this] { m_markers.SaveMarkerFile(); });
    menu.Item("MrkTimesfile1", "Save Markers to &Times file", "Ctrl+T",
              [this] { m_markers.SaveMarkersToTimesFile(TimesKind::Times); });
}

void PlayerPanel::AddPasteCommands(SegmentPaste& paste)
{
    // Shared by a hidden item under Markers and the PasteSeg item under Shortcuts, so both act
    // alike and return the keyboard to the grid.
    const auto startPaste = [this, &paste] {
        paste.StartPaste();
        m_frame.FocusGrid();
    };

    const MainMenus& menus = m_frame.Menus();
    const MenuBuilder markers = menus.Section(MenuSection::Markers);
    markers.Item("MrkPaste1", "&Paste segment", "Ctrl+Shift+V", startPaste)->setVisible(false);
    markers.Item("ClearPaste1", "&Cancel Cut/Paste", "Shift+Ctrl+-", [&paste] { paste.CancelCutPaste(); })
        ->setVisible(false);
    menus.Section(MenuSection::Shortcuts).Item("PasteSF1", "PasteSeg", "Ctrl+Alt+V", startPaste);
}

void PlayerPanel::LoopStartToMarkers()
{
    // A loop that starts at 0 adds no marker; GetMarkerTime already reads a left marker without a
    // time as 0.
    if (m_transport.LoopStart() > 0)
        m_markers.AddMarker(m_transport.LoopStart());
}

void PlayerPanel::EndTimeToMarker()
{
    // Hands over the cell's stored Length text, the same text that CellPlayer compares the right
    // marker with.
    m_markers.AddEndTime(m_grid.Cell(m_grid.Selected()).Length);
}

void PlayerPanel::CutBtnClick()
{
    // process::Cut goes out either way; the choice of signal tells the receiver whether the
    // Selection applies.
    if (m_state.Patch.UseSelection())
        emit SelectionEditChosen(process::Cut);
    else
        emit ProcessChosen(process::Cut);
}

} // namespace kv
