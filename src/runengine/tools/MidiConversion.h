#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

/// Turns a MIDI file into a sequence file beside it, through mf2t in the program folder's BIN folder.
class MidiConversion {
public:
    MidiConversion(WorkspaceState& state, Dialogs& dialogs) : m_state(state), m_dialogs(dialogs) {}

    /// Asks for the MIDI file.
    void MidiConvClick();
    /// The sequence file, or empty when none was written.
    QString ConvertMidiToSequence(const QString& midiFile);

private:
    WorkspaceState& m_state;
    Dialogs& m_dialogs;
};

} // namespace kv
