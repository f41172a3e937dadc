#pragma once

#include <QStringList>

namespace kv {

/// A sequence file, made from the text that mf2t writes of a MIDI file, and the problems met on the way.
struct MidiSequence {
    QStringList Lines;
    QStringList Problems;
};

/// Pairs each note-on with the next note-off of its channel and number, and times both by every tempo change. Notes
/// that never end are left out; the others are written in order of their start.
MidiSequence SequenceOfMidiText(const QStringList& text);

} // namespace kv
