#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kv {

/// The text of a Standard MIDI File: the header, then each track between "MTrk" and "TrkEnd", one event to a line
/// that begins with its absolute time in ticks:
///   MFile <format> <tracks> <ticks per quarter note>
///   <tick> Tempo <microseconds per quarter note>
///   <tick> On ch=<1-16> n=<note> v=<velocity>        and the same with Off
///   <tick> Meta TrkName "<name>"
/// Other events are left out: nothing that reads the text needs them.
struct MidiText {
    std::string Text;
    /// Why the bytes are no MIDI file that can be read; empty when Text holds them.
    std::string Problem;
};

/// Files come from anywhere, so nothing is read that the bytes do not hold.
MidiText MidiFileAsText(std::span<const std::uint8_t> bytes);

} // namespace kv
