/*
 * Runs one session of the page, from loading a caller's setup to handing back a result. Render and
 * Cancel are the two ways out, and both end in ClosePage, which completes m_result and empties the
 * page. m_open marks the session, so a second exit does nothing. The last rendered process and
 * input outlive the session, because the next one uses them to decide whether existing previews
 * still apply.
 */
#include "processform/session/ProcessForm.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "processform/command/CommandText.h"
#include "processform/command/DatafileCopies.h"
#include "processform/page/DatafileNames.h"
#include "processform/page/LoopPointExchange.h"
#include "processform/page/PageDetails.h"
#include "processform/page/PageSetup.h"
#include "processform/page/PageSnapshots.h"
#include "processform/validation/Validation.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/state/AnalysisDefaults.h"

namespace kv {

ProcessForm::ProcessForm(const Folders& folders, SpeechChannel& speech, Dialogs& dialogs, Snapshots& snapshots)
    : Page(folders, speech, dialogs, snapshots), m_envelopeThreshold(AnalysisDefaults().EnvThreshold)
{
}

FormResult ProcessForm::ShowProcessForm(const FormSetup& setup)
{
    PrepareForProcess(setup);
    if (Operate)
        Operate();
    // After a successful Render the page is no longer open and this returns at once. Otherwise it
    // turns the abandoned page into a cancelled result.
    Cancel();
    return m_result;
}

void ProcessForm::PrepareForProcess(const FormSetup& setup)
{
    m_open = true;
    m_result = {};
    Page.Setup = setup;
    // An empty length becomes "0", so that later code finds a number there.
    if (setup.InfileLength.isEmpty())
        Page.Setup.InfileLength = "0";
    PageSwitches& switches = Page.Switches;
    switches.ResetOnExit = setup.ResetOnExit;
    switches.AutoScaleData = setup.AutoScaleData;
    switches.UseWebDocs = setup.UseWebDocs;
    switches.UseGlobalPresets = setup.UseGlobalPresets;
    switches.UseMarks = setup.UseMarks;
    if (setup.UseMarks)
        Page.Markers.Adopt(setup.Markers);

    // A cell opened again counts its own input as the rendered one, so only a change of process
    // can then make the previews obsolete.
    if (setup.ReEditCell)
        m_renderedInfile = setup.Infile;
    if (Page.Preview.Count > 0 && (setup.Infile != m_renderedInfile || setup.ProcessNo != m_renderedProcess))
        emit PreviewsObsolete();
    SetUpProcessPage(Page);

    if (setup.ProcessNo == process::EditEnvelope) {
        Page.Voice.Tell(BoxKind::Confirmation,
                        "-------------------- ENV REDRAW --------------------\n"
                        "Click the Graph Edit button to edit the envelope data.\n"
                        "When finished, click OK, then RENDER on this page.\n"
                        "      *** Hit F1 for further details. ***",
                        QString(), BoxPlace{850, 200});
    }
}

bool ProcessForm::Render()
{
    if (!m_open || !Page.Setup.MissingProgram.isEmpty())
        return false;
    // Noted before the checks, so an attempt that is refused also counts in the next session's
    // preview comparison.
    m_renderedProcess = Page.ProcessNo();
    m_renderedInfile = Page.Setup.Infile;
    // The overwrite question comes last because agreeing to it deletes a file, which must not
    // happen for a page that the other checks turn down.
    if (!CheckDatafilesExist(Page, Page.Setup.DataSubfolder) || !ValidateParams(Page) || !MayWriteOutput())
        return false;
    if (WritesLooseSegments(Page.ProcessNo(), Page.Mode())) {
        Page.Voice.Ask(
            "In this mode, the extracted segments will be placed\nin your TEMP outfiles folder as temporary files\n"
            "and will NOT appear on the patchgrid.",
            {}, kPagePlace);
        // ClosePage copies this setting into the result, so changing it here is enough to keep the
        // segments off the grid.
        Page.Setup.OutputsToGrid = false;
    }
    // No program runs for this one: its data, however it was edited, is its output.
    if (Page.ProcessNo() == process::EditEnvelope &&
        !Page.Voice.Boxes.Check(
            CopyFilePlain(Page.ResolveDatafilePath(Page.Param(1).Datafile), DrawnEnvelopeFile(Page))))
        return false;
    // This has to come before the summary and the markers below, since it may recall a snapshot
    // and so change the values that they read.
    TakeCommands();
    TakeDefaults();
    AfterRenderSteps(Page);
    m_result.OutfilePath = Page.Output.OutfilePath();
    m_result.ParamSummary = BuildParamSummary(Page);
    ParamsToMarkers(Page);
    if (Page.Switches.ReturnMarkers() && !Page.Markers.To().trimmed().isEmpty())
        m_result.Markers = Page.Markers.All();
    emit Rendered(m_result);
    ClosePage();
    return true;
}

bool ProcessForm::MayWriteOutput()
{
    if (!Page.Output.WouldOverwrite())
        return true;
    const QString path = Page.Output.OutfilePath();
    const QString exists = "Outfile already exists. Please rename";
    // The input is never offered for deletion, as the process still has to read it.
    if (IsSameFile(path, Page.Setup.Infile)) {
        Page.Voice.Tell(BoxKind::Warning, exists);
        return false;
    }
    if (!Page.Voice.Ask(exists + "\n" + path + "\n\nOverwrite it instead?", "Message:  " + exists))
        return false;
    // The CDP programs refuse to overwrite.
    Page.Voice.DeleteFileChecked(path);
    // Looks at the disk again, because the deletion may have failed; a file that is still there
    // stops the render.
    return !FileExists(path);
}

void ProcessForm::TakeCommands()
{
    CommandSets sets = BuildCommandSets(Page);
    // Taking the first command out leaves the rest as the extra ones. The list must hold at least
    // one command here.
    m_result.FormCommand = sets.Commands.takeFirst();
    m_result.ExtraCommands = sets.Commands;
    m_result.SnapshotSetCount = sets.SnapshotSetCount;
    m_result.MultiParams = Page.Switches.MultiParams();
    // The commands are already built, so recalling snapshot 1 does not alter them. It makes the
    // page, and the summary taken from it later, show the first set.
    if (m_result.MultiParams && Page.Snapshots.IsStored(1))
        RecallSnapshot(Page, 1);
}

void ProcessForm::TakeDefaults()
{
    const auto value = [this](int param) { return Page.Param(param).Value.trimmed(); };
    if (Page.ProcessNo() == process::PitchDefaults) {
        for (int param = 1; param <= std::ssize(kDefaultPitchOptions); ++param)
            m_result.PitchDefaults << value(param);
    } else if (Page.ProcessNo() == process::EnvelopeDefaults) {
        // While parameter 2 is hidden its value is not read, and the threshold last taken, or at
        // first the one from the analysis defaults, is returned instead.
        if (Page.Param(2).Shown)
            m_envelopeThreshold = value(2);
        m_result.EnvelopeDefaults = {value(1), m_envelopeThreshold};
    }
}

void ProcessForm::Cancel()
{
    if (!m_open)
        return;
    // A cancelled result carries a command with nothing but the process number filled in.
    m_result.FormCommand = {.ProcessNo = Page.ProcessNo()};
    if (Page.Preview.Count > 0) {
        emit PreviewsObsolete();
        AfterRenderSteps(Page);
    }
    // Must be cleared before ClosePage, which copies the flag into the result.
    Page.Preview.Valid = false;
    ClosePage();
}

void ProcessForm::Reset()
{
    ResetToDefaults(Page);
    emit WasReset();
}

// The order matters: the working copy and the result are read from the page before Load({})
// empties it. Closing is sent in between, when IsOpen is already false but listeners can still
// read both page and result.
void ProcessForm::ClosePage()
{
    StoreSnapshot(Page, Snapshots::kWorkingCopy);
    m_result.BalanceOutput = Page.Setup.OfferBalance && Page.Switches.BalanceOutput();
    m_result.OutputsToGrid = Page.Setup.OutputsToGrid;
    m_result.PreviewValid = Page.Preview.Valid;
    m_result.PreviewNo = Page.Preview.No;
    m_result.LoopStart = Page.Setup.LoopStart;
    m_result.LoopEnd = Page.Setup.LoopEnd;
    m_open = false;
    emit Closing();
    Page.Load({});
}

} // namespace kv
