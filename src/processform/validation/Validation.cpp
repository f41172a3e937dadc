/*
 * Decides whether a process may run, telling the user what stands in the way. A missing mode ends
 * the checks at once; otherwise the texts are checked first, and processes with drawn data stop
 * there. The rest go on to the output name, the values and the rules between them.
 */
#include "processform/validation/Validation.h"

#include "platform/files/Paths.h"
#include "processform/page/Page.h"
#include "processform/validation/ParamChecks.h"
#include "processform/validation/ProcessRules.h"
#include "workspace/processes/ProcessSet.h"

namespace kv {

namespace {

/// Their data is drawn, and the graph editor has checked it.
constexpr ProcessSet kDrawnEnvelopes{"150, 1501, 1503"};

constexpr ProcessSet kAlwaysNeedName{"305, 315, 1772-1777, 2480, 2481"};
constexpr ProcessSet kNeedNameOffGrid{"164, 172, 173, 216, 471, 1182, 2081, 2091, 2092, 2102, 2132, 2133, 2218"};

bool CheckOutputName(Page& page)
{
    const QString& name = page.Output.Name()();
    // Process 305 needs a name in any case, while 164 may leave it empty when its output goes to
    // the grid.
    const bool needed = kAlwaysNeedName.Contains(page.ProcessNo()) ||
                        (kNeedNameOffGrid.Contains(page.ProcessNo()) && !page.Setup.OutputsToGrid);
    // An empty name that is not needed falls through to the last branch and passes; only a name
    // that was entered is tested for its form.
    if (name.isEmpty() && needed)
        page.Voice.Tell(BoxKind::Error, "Please enter an output file name.");
    else if (!name.isEmpty() && (!IsPlainFileName(name) || name.contains('"')))
        page.Voice.Tell(BoxKind::Error,
                        "The output name must be a plain file name.\nUse the Folder button to choose where it goes.");
    else
        return true;
    return false;
}

} // namespace

QString DatafileQuoteProblem(const QString& name)
{
    return "The name of the data file\n" + name +
           "\nholds a double quote (\"), which cannot be passed to CDP: it would read another file.\nPlease "
           "rename the file.";
}

bool ValidateParams(Page& page)
{
    if (page.Mode() == 0) {
        page.Voice.Tell(BoxKind::Error, "Choose a Mode - Click on one of the Radio Buttons on Left");
        return false;
    }
    // All of them run, so that the user hears of every fault at once.
    bool passed = CheckPassableTexts(page);
    if (kDrawnEnvelopes.Contains(page.ProcessNo()))
        return passed;
    // The &= calls its right side even when passed is already false; && would skip the remaining
    // checks and their boxes.
    passed &= CheckOutputName(page);
    passed &= CheckParamValues(page);
    passed &= CheckProcessRules(page);
    return passed;
}

} // namespace kv
