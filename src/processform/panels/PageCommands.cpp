/*
 * Fills the page frame with the switches for running a process, the Options menu and the Help
 * commands that speak. Tick boxes and menu ticks are bound to members of page.Switches, and
 * AutoScaleData has one of each. What depends on the loaded process is set by a single `show`
 * function, which runs on the page's Loaded and LaidOut signals. The speech commands keep a
 * reference to the page and read it when triggered, so they speak the state of that moment; the
 * page must therefore outlive them.
 */
#include "processform/panels/PageCommands.h"

#include "platform/ui/Controls.h"
#include "processform/frame/PageFrame.h"
#include "processform/page/Page.h"
#include "processform/page/PageAccess.h"
#include "processform/page/PageDetails.h"

#include <QCheckBox>

namespace kv {

void AddPageSwitches(Page& page, PageFrame& frame)
{
    PageSwitches& switches = page.Switches;
    QCheckBox* autoScale = BoundCheckBox("ScaleChk", "Auto-Scale .brks", switches.AutoScaleData,
                                         "Fit the times of a data file to the input when it is loaded");
    QCheckBox* balance =
        BoundCheckBox("OptBalChk", "BALANCE", switches.BalanceOutput, "Balance: output level matches input level");
    QCheckBox* multiParams = BoundCheckBox("MultiParams", "Multi-Params", switches.MultiParams,
                                           "Run each channel with the snapshot of its number");
    for (QCheckBox* box : {autoScale, balance, multiParams})
        frame.Add(PagePlace::Switches, box);

    const MenuBuilder menu = frame.Section(PageSection::Options);
    menu.Tick("UseMarks2", "Use Loop/Marker points", {}, switches.UseMarks);
    menu.Tick("BypassOpt", "&Bypass Param. Checks", "Shift+F6", switches.BypassChecks);
    menu.Tick("ResetOpt", "&Reset on Exit", "Shift+F7", switches.ResetOnExit);
    menu.Tick("AutoScale1", "Auto-Scale Breakpoint Datafiles", "Shift+F8", switches.AutoScaleData);
    menu.Tick("UseGlobalPresets", "Use &Global Presets", "Shift+F9", switches.UseGlobalPresets);
    menu.Tick("StoreDataOpt", "&Auto-store Preset Datafiles", "Shift+F10", switches.StorePresetData);
    // Created without a text, because `show` names it after what the next trigger will do: "Show"
    // while the optional parameters are hidden, "Hide" otherwise.
    QAction* hide =
        menu.Item("Hide1", {}, "Shift+F11", [&page] { page.HideOptionalParams(!page.Setup.HideOptionalParams); });
    menu.Tick("UseWebDocs", "Use &Online CDP Help", "Shift+F12", switches.UseWebDocs);

    // The control pointers are captured by copy, since this function has returned by the time a
    // signal arrives. Only the page is captured by reference.
    const auto show = [=, &page] {
        const FormSetup& setup = page.Setup;
        autoScale->setVisible(!page.Output.Offered());
        balance->setVisible(setup.OfferBalance);
        multiParams->setVisible(MultiParamsAllowed(setup.ProcessNo, setup.InChannels));
        hide->setText(setup.HideOptionalParams ? "&Show Optional Parameters" : "&Hide Optional Parameters");
    };
    // The frame is the context object, so both connections end with it. Nothing calls `show` here,
    // so the boxes keep their initial visibility and the hide item stays blank until the first
    // signal.
    QObject::connect(&page, &Page::Loaded, &frame, show);
    QObject::connect(&page, &Page::LaidOut, &frame, show);
}

void AddSpeechCommands(Page& page, const PageFrame& frame)
{
    const MenuBuilder help = frame.Section(PageSection::HelpSpeech);
    help.Tick("SpeechWindowFocus", "Speech Window Focus", "Alt+W", page.Voice.SpeechOn);
    help.Item("InfileLength1", "&Infile Length (speak)", "F10",
              [&page] { page.Voice.SpeakText("File Length: " + page.Setup.InfileLength); });
    help.Item("FunctionName1", "Function &Name (speak)", "F11",
              [&page] { page.Voice.SpeakText(page.Setup.FunctionName); });

    const MenuBuilder speak = help.Submenu("&DESCRIPTIONS (speak)");
    speak.Item("ModeDescription1", "&Mode Description", "Shift+Alt+F1", [&page] { SpeakModeDescription(page); });
    speak.Item("ParamName1", "Parameter &Name", "Shift+Alt+F2", [&page] { page.SpeakParamName(page.CurrentParam()); });
    speak.Item("ParamDescript1", "&Parameter Description", "Shift+Alt+F3", [&page] { SpeakParamDescription(page); });
    speak.Item("ParamRange1", "Parameter &Range", "Shift+Alt+F4", [&page] { SpeakParamRange(page); });
    speak.Item("SayValue1", "Parameter Value", "Ctrl+\\", [&page] { SpeakParamValue(page); });
    constexpr int kSpokenOptions = 8;
    for (int option = 1; option <= kSpokenOptions; ++option) {
        const QString number = QString::number(option);
        // F1 to F4 are taken by the items above, so option 1 gets Shift+Alt+F5 and option 8 gets
        // Shift+Alt+F12. A ninth option would need F13.
        speak.Item("OptionDesc" + number, "Option Check &" + number, "Shift+Alt+F" + QString::number(option + 4),
                   [&page, option] { SpeakOptionDescription(page, option); });
    }

    help.Item("FileData1", "Show &Analysis file info", "Alt+\\",
              [&page] { page.Voice.Boxes.Note(AnalysisFileInfo(page.Setup.Analysis)); });
}

} // namespace kv
