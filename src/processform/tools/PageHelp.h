#pragma once

#include "processform/frame/PageFrame.h"
#include "runengine/runner/ScriptRunner.h"
#include "workspace/help/HelpDocuments.h"
#include "workspace/notices/TUsageFm.h"

namespace kv {

/// What the page borrows from the workspace for its Help menu.
struct PageHelpSources {
    HelpDocuments& Documents;
    TUsageFm& Usage;
    ScriptRunner& Runner;
    SpeechChannel& Speech;
};

/// The three kinds of help, the calculator and "Redraw page".
void AddPageHelp(Page& page, PageFrame& frame, const PageHelpSources& sources);

} // namespace kv
