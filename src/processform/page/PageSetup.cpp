/*
 * Puts a process on the page in a fixed order: old captions are cleared, SettingUp is emitted, the
 * description is loaded, the starting values are set, the page is named and Ready is emitted. A
 * failed load ends this early, without Ready. Turning to another process rewrites Setup and takes
 * the same path, while a reset only loads the description again and selects mode 1.
 */
#include "processform/page/PageSetup.h"

#include "processform/description/DescriptionReader.h"
#include "processform/page/LoopPointExchange.h"
#include "processform/page/Page.h"
#include "processform/page/PageDetails.h"
#include "processform/page/PageSnapshots.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ShortNames.h"

namespace kv {

namespace {

/// Their data files are not tied to the length of an input.
constexpr ProcessSet kNeverAutoScaled{"150, 163, 237-239, 431, 1501, 1503, 2371-2374, 2381, 2391-2398, 2762"};
constexpr ProcessSet kTimesInSecondInput{"45, 47, 58"};
constexpr ProcessSet kLabelledWithProgram{"124-137, 1243"};

/// The output-channel codes of processes that the page can switch between.
struct VariantChannels {
    ProcessSet Processes;
    int Code;
    bool MonoInputOnly = false;
};

constexpr VariantChannels kVariantChannels[] = {
    {"119, 122, 162, 2012", 0}, {"1193", -9}, {"1223", -10}, {"1982", 2}, {"1983", -5}, {"2017", -4, true},
};

void SetVariantChannelCode(FormSetup& setup)
{
    const VariantChannels* row = RowOfProcess(kVariantChannels, setup.ProcessNo);
    // A process without a row keeps its OutChannels, and so does 2017 when the input is not mono.
    if (row && (!row->MonoInputOnly || setup.InChannels == 1))
        setup.OutChannels = row->Code;
}

bool LoadDescription(Page& page)
{
    LoadedDescription loaded = LoadProcessDescription(page.Folders.BatDir, page.ProcessNo());
    // Loaded before the outcome is tested, so that after a failure the page does not go on showing
    // the former process.
    page.Load(std::move(loaded.Description));
    if (loaded.Outcome == LoadedDescription::Status::NoSection)
        page.Voice.Boxes.Note("Could not find the process data.\nCannot run the process.");
    if (!loaded.Found())
        page.Voice.Tell(BoxKind::Warning, loaded.Problem);
    return loaded.Found();
}

void SetStartingValues(Page& page)
{
    const FormSetup& setup = page.Setup;
    // The working copy goes in before the markers, so values that the markers set replace the
    // recalled ones.
    if (setup.ReEditCell)
        RecallSnapshot(page, Snapshots::kWorkingCopy);
    page.Quietly([&] { MarkersToParams(page); });
    const int asked = page.Description().ModeCount() == 1 ? 1 : setup.Mode;
    // Loading leaves the mode at 0, so any other number was chosen by the recall and is kept. A
    // process with one mode gets mode 1 whatever the set-up asks.
    page.SelectMode(page.Mode() != 0 ? page.Mode() : asked);
    // The set-up's wish is dropped for a mono input or a process that does not allow it.
    page.Switches.MultiParams = setup.MultiParams && MultiParamsAllowed(setup.ProcessNo, setup.InChannels);
}

void NamePage(Page& page)
{
    const QString program = kLabelledWithProgram.Contains(page.ProcessNo()) ? page.Description().Program + "  " : "";
    page.FunctionLabel = (program + page.Setup.FunctionName).toUpper();
    page.Voice.SpeakText(page.FunctionLabel);
    page.Voice.AppendNext();
    page.Status.Caption = page.FunctionLabel + ": " + page.Description().Title;
}

} // namespace

void SetUpProcessPage(Page& page)
{
    // Cleared before anything can fail, because the early return below leaves the caption as it is
    // here.
    page.FunctionLabel.clear();
    page.Status.Caption = "";
    page.Switches.ShowSelection = false;
    // Only ever switched off here; for other processes the box keeps its present state.
    if (kNeverAutoScaled.Contains(page.ProcessNo()))
        page.Switches.AutoScaleData = false;
    page.Output.SetOutfilePanel();
    emit page.SettingUp();
    if (!LoadDescription(page))
        return;

    SetStartingValues(page);
    if (kTimesInSecondInput.Contains(page.ProcessNo()) && page.Setup.Infile2Length.isEmpty()) {
        page.Voice.Boxes.Warn("As Infile 2 length is unknown, parameter\nranges are based on Infile 1 alone.\n"
                              "Take care not to exceed the length\nof Infile 2 where inappropriate.");
    }
    NamePage(page);
    emit page.Ready();
}

void ReloadForProcess(Page& page, int processNo)
{
    FormSetup& setup = page.Setup;
    setup.ProcessNo = processNo;
    setup.Mode = 1;
    setup.FunctionName = ProcessShortName(page.Folders.BatDir, processNo);
    // If ReEditCell stayed set, the set-up would recall the working copy, which turns the page
    // without asking to the process stored there.
    setup.ReEditCell = setup.MultiParams = false;
    SetVariantChannelCode(setup);
    SetUpProcessPage(page);
}

void ResetToDefaults(Page& page)
{
    if (LoadDescription(page))
        page.SelectMode(1);
}

} // namespace kv
