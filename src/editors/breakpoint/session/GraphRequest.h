#pragma once

#include "editors/breakpoint/model/GraphFitting.h"

namespace kv {

/// Everything that one showing of the graph editor depends on. None of it outlives that showing.
struct GraphRequest {
    GraphScale Scale;
    LoadMode Load = LoadMode::NewGraph;
    /// The file's own values decide whether the graph is signed.
    bool DataDecidesSign = false;
    QString EditFile;
    /// Where OK saves, if not to EditFile. Save As into the same folder changes it.
    QString SaveFile;
    /// Where OK saves in any case.
    QString EnvelopeFile;
    /// The sound over whose time the graph runs; without one there is no sound panel.
    QString WavFile;
    /// What the sound panel plays, from the moment the editor opens: the sound itself, or a copy slowed to
    /// `WavTimeFactor` times its length, so that a short sound lasts long enough to draw along with it.
    QString PlayFile;
    double WavTimeFactor = 1;
    /// Whose data it is, which tells a list of times from a list of values.
    int ProcessNo = 0;
    int ParamNo = 0;
};

struct GraphResult {
    bool Saved = false;
    /// The file cannot be drawn, so the editor was not shown.
    bool DataError = false;
    /// The file last opened or saved.
    QString EditFile;
};

} // namespace kv
