/*
 * Commands that cut, remove, insert, join, pad and fade sounds. They turn positions into whole
 * frames first, check that the splices fit, and then build the result from slices. Fade shapes an
 * edge, and Append joins two pieces by overlapping their faded edges.
 */
#include "starter/commands/Processes.h"
#include "starter/signal/Refusal.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv::starter {
namespace {

enum class Unit { Seconds, Samples, Frames };

/// The editing commands count in these units in their modes 1, 2 and 3.
Unit UnitOfMode(const Arguments& arguments)
{
    // Relies on the order of Unit: mode 1 becomes Seconds, 2 Samples and 3 Frames.
    return static_cast<Unit>(arguments.Mode() - 1);
}

Frame PositionIn(const Signal& sound, Arguments& arguments, Unit unit)
{
    // A length printed with six decimals may have been rounded up.
    constexpr double kPrintingError = 1e-6;
    // Accepts a time slightly past the end, then brings the result back to the last frame
    // position.
    if (unit == Unit::Seconds)
        return std::min(sound.FrameAt(arguments.Number({0, sound.Seconds() + kPrintingError})), sound.Frames());
    const int perFrame = unit == Unit::Samples ? sound.Channels : 1;
    // Samples are counted across all channels, so in a stereo sound sample 101 lies in frame 50.
    return static_cast<Frame>(arguments.Number({0, static_cast<double>(sound.Frames() * perFrame)})) / perFrame;
}

std::pair<Frame, Frame> SpanIn(const Signal& sound, Arguments& arguments)
{
    const Frame first = PositionIn(sound, arguments, UnitOfMode(arguments));
    const Frame second = PositionIn(sound, arguments, UnitOfMode(arguments));
    Require(first != second, "The start and end of the edit are the same.");
    // The two positions may be given in either order.
    return {std::min(first, second), std::max(first, second)};
}

Frame SpliceOf(const Signal& sound, const Arguments& arguments)
{
    // The flag is in milliseconds, 15 by default, while FrameAt takes seconds.
    return sound.FrameAt(arguments.Flag('w', {0, 5000}, 15) / 1000);
}

enum class End { Start, Finish };

/// A steepness of 1 is a straight line.
void Fade(Signal& sound, End end, Frame length, double steepness = 1)
{
    for (Frame step = 0; step < std::min(length, sound.Frames()); ++step) {
        // The half step makes a straight fade-in and fade-out of one length add up to 1 in each
        // frame: over 4 frames the gains are 0.125, 0.375, 0.625 and 0.875, and the other way
        // round. A length of 0 skips the loop, so it is never a divisor.
        const double gain = std::pow((static_cast<double>(step) + 0.5) / static_cast<double>(length), steepness);
        for (int channel = 0; channel < sound.Channels; ++channel)
            sound.At(end == End::Start ? step : sound.Frames() - 1 - step, channel) *= static_cast<float>(gain);
    }
}

/// The two overlap by the splice, or by as much of it as they hold; beside an empty one the other just fades.
void Append(Signal& sound, Signal next, Frame splice)
{
    // Taken by value, the second sound can be faded here without changing the caller's.
    const Frame overlap = std::min({splice, sound.Frames(), next.Frames()});
    Fade(sound, End::Finish, overlap > 0 ? overlap : splice);
    Fade(next, End::Start, overlap > 0 ? overlap : splice);
    const Frame at = sound.Frames() - overlap;
    for (int channel = 0; channel < sound.Channels; ++channel)
        sound.Add(channel, at, next, channel);
}

} // namespace

void Cut(Arguments& arguments)
{
    const Signal sound = arguments.Sound();
    const fs::path output = arguments.File();
    const auto [begin, end] = SpanIn(sound, arguments);
    const Frame splice = SpliceOf(sound, arguments);
    // Ensures that the fade at the start and the one at the finish do not run into each other.
    Require(end - begin >= 2 * splice, "The edited portion is too short for its splices.");
    Signal kept = sound.Slice(begin, end);
    Fade(kept, End::Start, splice);
    Fade(kept, End::Finish, splice);
    WriteSignal(output, kept);
}

void Excise(Arguments& arguments)
{
    const Signal sound = arguments.Sound();
    const fs::path output = arguments.File();
    const auto [begin, end] = SpanIn(sound, arguments);
    const Frame splice = SpliceOf(sound, arguments);
    Require(end - begin > splice, "The edited portion is too short for its splices.");
    Require(end - begin < sound.Frames(), "This would remove the whole sound.");
    // The first part keeps some of the removed portion for the overlap. Removing frames 1000 to
    // 3000 with a splice of 100 keeps 1100 frames, and Append lays the rest from frame 1000 on.
    // When the removal touches an end of the sound, nothing extra is kept and the remaining edge
    // just fades.
    Signal kept = sound.Slice(0, begin + std::min({splice, begin, sound.Frames() - end}));
    Append(kept, sound.Slice(end, sound.Frames()), splice);
    WriteSignal(output, kept);
}

void Insert(Arguments& arguments)
{
    const Signal sound = arguments.Sound();
    Signal insertion = arguments.Sound();
    RequireAlike(sound, insertion);
    const fs::path output = arguments.File();
    const Frame at = PositionIn(sound, arguments, UnitOfMode(arguments));
    const Frame splice = SpliceOf(sound, arguments);
    Require(at >= splice && at + splice < sound.Frames(), "The insert time is too close to an end of the sound.");
    Require(insertion.Frames() >= 2 * splice, "The inserted sound is too short for its splices.");
    // With 'o' the insertion replaces what it covers; otherwise the rest of the sound moves back.
    // At 1000, with 500 inserted frames and a splice of 100, the rest begins at frame 1400 of the
    // result. It resumes from source frame 1400 with 'o', and from 1000 without.
    const Frame resume = arguments.Has('o') ? at + insertion.Frames() - splice : at;
    Require(resume + splice < sound.Frames(), "The inserted sound runs beyond the end of the first.");
    insertion.Scale(arguments.Flag('l', {0.000002, 128}, 1));
    Signal whole = sound.Slice(0, at + splice);
    Append(whole, std::move(insertion), splice);
    Append(whole, sound.Slice(resume, sound.Frames()), splice);
    WriteSignal(output, whole);
}

void Join(Arguments& arguments)
{
    // Leaves one word, the name of the output.
    std::vector<Signal> sounds = arguments.AlikeSounds(1);
    const Frame splice = SpliceOf(sounds.front(), arguments);
    // A sound in the middle is faded at both ends, so it has to hold two splices.
    Require(std::ranges::min(sounds, {}, &Signal::Frames).Frames() >= 2 * splice,
            "A sound is too short for its splices.");
    Signal& whole = sounds.front();
    for (Signal& sound : std::span(sounds).subspan(1))
        Append(whole, std::move(sound), splice);
    Fade(whole, End::Start, arguments.Has('b') ? splice : 0);
    Fade(whole, End::Finish, arguments.Has('e') ? splice : 0);
    WriteSignal(arguments.File(), whole);
}

void PadWithSilence(Arguments& arguments)
{
    const Signal sound = arguments.Sound();
    const fs::path output = arguments.File();
    // In mode 2 the number is the total length wanted: for a sound of 2 seconds, 5 adds 3 seconds.
    // In mode 1 the number is the silence itself.
    const double offset = arguments.Mode() == 1 ? 0 : sound.Seconds();
    const double silence = arguments.Number({offset + 0.000002, offset + 32767}) - offset;
    WriteSignal(output, sound.Slice(0, sound.Frames() + sound.FrameAt(silence)));
}

void Dovetail(Arguments& arguments)
{
    constexpr double kCurved = 2;
    constexpr double kSteep = 4;
    Signal sound = arguments.Sound();
    const fs::path output = arguments.File();
    const auto unit = static_cast<Unit>(static_cast<int>(arguments.Flag('t', {0, 2}, 0)));
    const Frame in = PositionIn(sound, arguments, unit);
    const Frame out = PositionIn(sound, arguments, unit);
    // One fade may be of no length, which leaves that end unchanged.
    Require(in + out > 0 && in + out <= sound.Frames(), "The fades overlap, or both are of no length.");
    // In mode 1 each call takes another word, so the start's shape must be read before the
    // finish's; 0 gives a straight line and anything above it a curve. Mode 2 takes no such words.
    const auto steepness = [&] { return arguments.Mode() == 2 ? kSteep : arguments.Number({0, 1}) > 0 ? kCurved : 1; };
    Fade(sound, End::Start, in, steepness());
    Fade(sound, End::Finish, out, steepness());
    WriteSignal(output, sound);
}

} // namespace kv::starter
