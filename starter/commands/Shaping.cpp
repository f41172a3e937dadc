/*
 * Changes the level, direction or speed of a sound, or generates a tone. Each command takes its
 * input from Arguments, works on a Signal in memory and writes the file last. Gain, Speed and Wave
 * read a Curve at the time of each frame, so their settings can vary along the sound, while
 * Normalise and Balance differ in where the target peak comes from and share WriteWithPeak.
 */
#include "starter/commands/Processes.h"
#include "starter/signal/Refusal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv::starter {
namespace {

void WriteWithPeak(const fs::path& output, Signal sound, double peak)
{
    const double loudest = sound.Loudest();
    // Silence has no peak to scale from, and the division below would be by zero.
    Require(loudest > 0, "The sound is silent.");
    sound.Scale(peak / loudest);
    WriteSignal(output, sound);
}

/// Catmull-Rom interpolation.
float ValueBetweenFrames(const Signal& sound, double position, int channel)
{
    // Position must not be negative, as the cast cuts towards zero. Near the ends Value is asked
    // for frames outside the sound, from -1 to two past the last.
    const auto frame = static_cast<Frame>(position);
    const auto t = static_cast<float>(position - static_cast<double>(frame));
    const float a = sound.Value(frame - 1, channel);
    const float b = sound.Value(frame, channel);
    const float c = sound.Value(frame + 1, channel);
    const float d = sound.Value(frame + 2, channel);
    // Gives b at t = 0 and approaches c as t nears 1, so neighbouring spans join. For 0, 0, 1, 1
    // and t = 0.5 it gives 0.5.
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

// Counts from 1 because Wave casts the mode number straight to a Shape.
enum class Shape { Sine = 1, Square, Triangle, Ramp };

/// The phase runs from 0 to 1.
double ValueOf(Shape shape, double phase)
{
    switch (shape) {
    case Shape::Square:
        return phase < 0.5 ? 1 : -1;
    case Shape::Triangle:
        // Starts at 0 like the sine: phase 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1.
        return 4 * std::abs(std::fmod(phase + 0.75, 1) - 0.5) - 1;
    case Shape::Ramp:
        return 1 - 2 * phase;
    case Shape::Sine:
        break;
    }
    return std::sin(2 * std::numbers::pi * phase);
}

} // namespace

void Gain(Arguments& arguments)
{
    Signal sound = arguments.Sound();
    const fs::path output = arguments.File();
    const bool inDecibels = arguments.Mode() == 2;
    const Curve curve(arguments.Text(), inDecibels ? Range{-96, 96} : Range{0, 32767});
    for (Frame frame = 0; frame < sound.Frames(); ++frame) {
        const double value = curve.At(sound.TimeOf(frame));
        const auto gain = static_cast<float>(inDecibels ? std::pow(10, value / 20) : value);
        for (int channel = 0; channel < sound.Channels; ++channel)
            sound.At(frame, channel) *= gain;
    }
    WriteSignal(output, sound);
}

void Normalise(Arguments& arguments)
{
    Signal sound = arguments.Sound();
    const double peak = arguments.Flag('l', {0.000031, 1}, 0.9);
    // Modes other than 4 may raise the sound but not lower it, so one already louder than the
    // target is refused.
    Require(arguments.Mode() == 4 || sound.Loudest() <= peak, "The sound is already above that level.");
    WriteWithPeak(arguments.File(), std::move(sound), peak);
}

void Balance(Arguments& arguments)
{
    Signal sound = arguments.Sound();
    // The second sound is read for its peak alone; the first is scaled to it and written.
    const double peak = arguments.Sound().Loudest();
    WriteWithPeak(arguments.File(), std::move(sound), peak);
}

void Reverse(Arguments& arguments)
{
    Signal sound = arguments.Sound();
    // Reversing all samples swaps the channels as well, so the loop turns each frame round again:
    // L1 R1 L2 R2 becomes R2 L2 R1 L1, then L2 R2 L1 R1.
    std::ranges::reverse(sound.Samples);
    for (auto frame = sound.Samples.begin(); frame != sound.Samples.end(); frame += sound.Channels)
        std::reverse(frame, frame + sound.Channels);
    WriteSignal(arguments.File(), sound);
}

void Speed(Arguments& arguments)
{
    const Signal sound = arguments.Sound();
    const fs::path output = arguments.File();
    const bool inSemitones = arguments.Mode() == 2;
    // Chooses whether the curve's times count along the output or along the input.
    const bool inOutputTime = arguments.Has('o');
    const Curve curve(arguments.Text(), inSemitones ? Range{-96, 96} : Range{0.00383, 256});
    Signal result(sound, 0);
    // The step through the input sets the pitch: 12 semitones move 2 frames per output frame and
    // halve the length. The loop ends because the step stays positive; even -96 semitones gives
    // 1/256.
    for (double position = 0; position < static_cast<double>(sound.Frames());) {
        const double value = curve.At(inOutputTime ? result.Seconds() : position / sound.Rate);
        for (int channel = 0; channel < sound.Channels; ++channel)
            result.Samples.push_back(ValueBetweenFrames(sound, position, channel));
        position += inSemitones ? std::exp2(value / 12) : value;
    }
    WriteSignal(output, result);
}

void Wave(Arguments& arguments)
{
    // "-f" joined to the output's name asks for floating-point samples.
    const fs::path output = arguments.Has('f') ? SoundPath(arguments.FlagText('f', "")) : arguments.File();
    // Braced initialisers run in order, so the rate is taken from the command line before the
    // channel count.
    const Header header{.Rate = static_cast<int>(arguments.Number({16000, 96000})),
                        .Channels = static_cast<int>(arguments.Number({1, 16})),
                        .Type = arguments.Has('f') ? SampleType::Float : SampleType::Int16};
    Signal tone(header, header.FrameAt(arguments.Number({0.04, 7200})));
    const Curve frequency(arguments.Text(), {0.1, 22000});
    const Curve level(arguments.FlagText('a', "1"), {0, 1});
    double phase = 0;
    for (Frame frame = 0; frame < tone.Frames(); ++frame) {
        const double time = tone.TimeOf(frame);
        const double value = level.At(time) * ValueOf(static_cast<Shape>(arguments.Mode()), phase);
        std::fill_n(&tone.At(frame, 0), tone.Channels, static_cast<float>(value));
        // Adding up the phase, instead of multiplying time by frequency, avoids a jump when the
        // frequency changes. The fmod keeps it below 1, as ValueOf expects.
        phase = std::fmod(phase + frequency.At(time) / tone.Rate, 1);
    }
    WriteSignal(output, tone);
}

} // namespace kv::starter
