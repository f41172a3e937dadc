/*
 * Fills the sections of the Tools menu, adds two tool buttons, and ties each entry to the object
 * that does its work. The entries for favourites are all made at the start, hidden, and get their
 * titles when OutsideTools reports that the favourites are loaded. The handlers hold references to
 * the tools, scripts, dispatcher, devices and state passed in, so these must live as long as the
 * entries can be clicked.
 */
#include "workspace/toolsview/ToolsMenu.h"

#include "platform/files/Paths.h"
#include "platform/ui/Icons.h"
#include "platform/ui/MenuBuilder.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv {

void PlayWithParams(int process, WorkspaceState& state, AudioDevices& devices, Dispatcher& dispatch)
{
    if (process == process::Play) {
        // The page offers the devices of that list.
        if (!FileExists(devices.ListPath()))
            devices.UpdateAudioDeviceList();
        // Stands in the status bar while RunProcess is at work, and is replaced as soon as that
        // call returns.
        state.Status.State = "*** PLAYING SOUNDFILE (CTRL+C TO STOP) ***";
    }
    dispatch.RunProcess(process);
    // The console plays on by itself.
    state.Status.Caption = kCaptionBase;
    // Set for both players, although only the sound player announced itself above.
    state.Status.State = kSelectSoundStatus;
}

// The window becomes the QObject parent and so deletes this object with itself. Only the tools are
// kept as a member, because ShowFavourites reads the titles from them later.
ToolsMenu::ToolsMenu(MainFrame& window, OutsideTools& tools, ScriptCells& scripts, MidiConversion& midi,
                     Dispatcher& dispatch, AudioDevices& devices, WorkspaceState& state)
    : QObject(&window), m_tools(tools)
{
    MainMenus& menus = window.Menus();
    const MenuBuilder outside = menus.Section(MenuSection::ToolsOutside);
    // Makes an entry whose status tip is its process number in brackets, so that number 12 would
    // give "[12]". The action is returned for callers that change it further.
    const auto item = [](const MenuBuilder& menu, const char* name, const QString& caption, int hint, Handler onClick,
                         const QString& key = {}) {
        QAction* action = menu.Item(name, caption, key, std::move(onClick));
        action->setStatusTip("[" + QString::number(hint) + "]");
        return action;
    };
    item(outside, "PlaySF1", "&Play Soundfile (with params)", process::Play, [&state, &devices, &dispatch] {
        PlayWithParams(process::Play, state, devices, dispatch);
    })->setVisible(false);
    item(outside, "PVPlay1", "&Play Sound/spectral file (with params)", process::PlaySpectrum,
         [&state, &devices, &dispatch] { PlayWithParams(process::PlaySpectrum, state, devices, dispatch); });
    item(
        outside, "FavView1", "&External Soundfile Editor...", process::SoundEditor,
        [&tools] { tools.OpenSoundfileViewer(); }, "F2");
    item(outside, "ViewSF1", "&ViewSF...", process::ViewSoundfile, [&tools] { tools.ViewSF1Click(); });
    item(outside, "Break1", "&BreakEdit...", process::BreakEdit, [&tools] { tools.Break1Click(); });
    item(outside, "Grainmill1", "&GrainMill...", process::GrainMill, [&tools] { tools.Grainmill1Click(); });
    item(outside, "MusiCalc1", "Pitc&h Calculator...", process::PitchCalculator, [&tools] { tools.MusiCalc1Click(); });
    item(outside, "Calc1", "&Calculator...", process::Calculator, [&tools] { tools.Calc1Click(); });
    // Runs the same handler as the F2 entry above, so the two should be changed together.
    window.AddToolButton(ToolGroup::Tools, "ViewSFBtn", DrawnIcon(glyph::Edit),
                         "View Soundfile in external editor (F2)", [&tools] { tools.OpenSoundfileViewer(); });
    // Without an icon the button shows its name.
    window.AddToolButton(ToolGroup::Tools, "CalcBtn", QIcon(), "CALCULATOR", [&tools] { tools.Calc1Click(); });
    item(outside, "MidiConv", "&MIDI to SEQ", process::MidiToSequence, [&midi] { midi.MidiConvClick(); });

    const MenuBuilder favourites = menus.Section(MenuSection::ToolsFavourites);
    // The first favourite gets Alt+F9, the second Alt+F10, and later ones no key.
    for (int n = 1; n <= kMaxFavourites; ++n) {
        const QString key = n == 1 ? "Alt+F9" : n == 2 ? "Alt+F10" : QString();
        // The number is captured by value: each entry needs its own, and the loop variable is gone
        // by the time of a click.
        QAction* action =
            favourites.Item(QString("Fav%1").arg(n), QString::number(n), key, [&tools, n] { tools.RunFavourite(n); });
        // Only the first two carry a process number: FirstFavourite for n = 1 and the one after it
        // for n = 2.
        if (n <= 2)
            action->setStatusTip(QString("[%1]").arg(process::FirstFavourite + n - 1));
        action->setVisible(false);
        m_favourites << action;
    }
    // Nothing here calls ShowFavourites directly, so this object must exist before the favourites
    // are loaded; otherwise the entries stay hidden until the next signal.
    connect(&tools, &OutsideTools::FavouritesLoaded, this, [this] { ShowFavourites(); });

    const MenuBuilder cells = menus.Section(MenuSection::ToolsOther);
    item(cells, "RunUserBAT1", "Run User-BATCH Script", process::UserBatch, [&scripts] { scripts.RunUserBAT1Click(); });
    const MenuBuilder csound = cells.Submenu("Run CSOUND Script");
    item(csound, "RunCsnd0", "Synth (no input file)", process::CsoundSynthesis,
         [&scripts] { scripts.RunCsnd0Click(); });
    item(csound, "RunCsnd1", "With 1 Input file", process::CsoundOneInput, [&scripts] { scripts.RunCsnd1Click(); });
    item(csound, "RunCsnd2", "Wih >1 Input file", process::CsoundSeveralInputs,
         [&scripts] { scripts.RunCsnd2Click(); });
    item(cells, "Pstretch1", "Paulstretch", process::Paulstretch, [&scripts] { scripts.Pstretch1Click(); });
    // Made without the helper, as it has no process number to show.
    cells.Item("CommandLine1", "CDP Command &Line...", {}, [&scripts] { scripts.CommandLine1Click(); })
        ->setVisible(false);
}

void ToolsMenu::ShowFavourites()
{
    const Favourites& favourites = m_tools.Favourite;
    // Runs over the entries, not the titles. With three titles, entries 1 to 3 are shown and the
    // others hidden; value() gives those an empty title instead of reading past the end. Titles
    // beyond the number of entries are not shown.
    for (int i = 0; i < m_favourites.size(); ++i) {
        m_favourites[i]->setVisible(i < favourites.Titles.size());
        m_favourites[i]->setText(QString::number(i + 1) + ": " + favourites.Titles.value(i));
    }
}

} // namespace kv
