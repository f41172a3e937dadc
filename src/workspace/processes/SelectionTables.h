#pragma once

// How each process relates to the Selection, the span between the loop points.

namespace kv {

/// What a process takes from the loop points and markers when it works on the whole file.
enum class SelectionKind {
    None = 0,
    LoopTimes = 1,
    LoopTimesOnLongForm = 2,
    LoopTimesAndTimesFile = 3,
    MarkerPair = 4,
    TimesFile = 5,
    SpansFile = 6,
};

SelectionKind SelectionKindForProcess(int process);

/// The process has time parameters that stand for the loop points.
bool UsesLoopPoints(int process);

/// False for a process that is never run on a cut-out Selection.
bool CanRunOnSelection(int process);

/// The process changes the channel count, which can be pasted back into mono and stereo sounds only.
bool SelectionLimitedToStereo(int process);

/// The Selection has served its purpose once the process has run.
bool ReturnsToWholeFile(int process);

/// The loop points mean nothing in the output of the process.
bool ResetsLoopAfterRun(int process);

} // namespace kv
