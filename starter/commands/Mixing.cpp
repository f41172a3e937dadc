/*
 * Adds several sounds into one Signal that starts silent or empty and grows as they are added,
 * then writes the result. Merge balances two sounds, MergeMany sums any number at full level, and
 * Mix places sounds by time, level and pan from a text table. Each table line becomes a MixEntry,
 * whose Voices supply the gains for the sum.
 */
#include "starter/commands/Processes.h"
#include "starter/signal/Refusal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv::starter {
namespace {

constexpr Range kTimes{0, 32767};

/// One channel of a sound in a mix.
struct Voice {
    double Level = 1;
    /// From -1 at the left speaker to 1 at the right; nothing for a mono sound that is not placed.
    std::optional<double> Pan;

    /// Equal power between the speakers; beyond them the sound recedes.
    double GainAt(int side) const
    {
        // A missing pan counts as centre, where both sides get 0.707. Pan 1 gives 0 left and 1
        // right; pan 2 is held at the right speaker and divided by 4, giving 0.25.
        const double pan = Pan.value_or(0);
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
        return Level * (side == 0 ? std::cos(angle) : std::sin(angle)) / std::max(1.0, pan * pan);
    }
};

struct MixEntry {
    Signal Sound;
    double Time = 0;
    // Holds one voice per channel of Sound, in channel order, as Mix looks them up by channel
    // number.
    std::vector<Voice> Voices;
};

// The decibel range is checked before conversion: "-6dB" becomes 10^(-6/20), about 0.501. Text
// without one of these suffixes is read as a plain factor.
double LevelOf(const std::string& text)
{
    if (!text.ends_with("dB") && !text.ends_with("db") && !text.ends_with("DB"))
        return NumberIn(text, {0, 32767});
    return std::pow(10, NumberIn(text.substr(0, text.size() - 2), {-200, 96}) / 20);
}

double PanOf(const std::string& text)
{
    return text == "L" ? -1 : text == "C" ? 0 : text == "R" ? 1 : NumberIn(text, {-32767, 32767});
}

/// NAME TIME CHANNELS LEVEL, or a level and a pan for each channel.
MixEntry ReadMixEntry(const std::vector<std::string>& fields)
{
    const std::string bad = "The mixfile has a bad line for " + fields.front();
    // Must come before the later fields are read, as they are indexed directly.
    Require(fields.size() >= 4, bad);
    MixEntry entry{ReadSignal(SoundPath(fields[0])), NumberIn(fields[1], kTimes)};
    const auto channels = static_cast<size_t>(entry.Sound.Channels);
    // A line with pans has 5 fields for mono and 7 for stereo, so it cannot be confused with the
    // short form of 4.
    const bool panned = fields.size() == 3 + 2 * channels;
    Require(channels <= 2 && fields[2] == std::to_string(channels) && (panned || fields.size() == 4), bad);
    for (size_t channel = 0; channel < channels; ++channel) {
        // In the short form both channels of a stereo sound share the level in field 3 and go hard
        // left and right. A mono sound keeps an empty pan, which StaysMono looks for.
        Voice& voice = entry.Voices.emplace_back(Voice{LevelOf(fields[panned ? 3 + 2 * channel : 3])});
        if (panned || channels == 2)
            voice.Pan = panned ? PanOf(fields[4 + 2 * channel]) : channel == 0 ? -1 : 1;
    }
    return entry;
}

// One output channel is enough if every sound is mono and all share the same pan, either none or
// exactly -1 or 1. A centre pan of 0 makes the mix stereo. The list must not be empty.
bool StaysMono(const std::vector<MixEntry>& entries)
{
    const std::optional<double> pan = entries.front().Voices.front().Pan;
    return (!pan || std::abs(*pan) == 1) && std::ranges::all_of(entries, [&](const MixEntry& entry) {
               return entry.Voices.size() == 1 && entry.Voices.front().Pan == pan;
           });
}

/// A mono sound goes to every channel.
void AddSound(Signal& mix, const Signal& sound, Frame at, double gain)
{
    for (int channel = 0; channel < mix.Channels; ++channel)
        mix.Add(channel, at, sound, channel % sound.Channels, gain);
}

// Capping the end at the mix's length keeps Slice from padding with silence, so callers can pass a
// huge end to mean the rest. A start past the end gives an empty sound.
Signal Excerpt(const Signal& mix, double start, double end)
{
    return mix.Slice(mix.FrameAt(start), std::min(mix.FrameAt(end), mix.Frames()));
}

} // namespace

void Merge(Arguments& arguments)
{
    const Signal first = arguments.Sound();
    const Signal second = arguments.Sound();
    const int channels = std::max(first.Channels, second.Channels);
    Require(first.Rate == second.Rate && (channels <= 2 || first.Channels == second.Channels),
            "The input files differ in sample rate or channel count.");
    // The two gains add up to 1: a ratio of 3 gives 0.75 and 0.25, the default 1 gives halves.
    const double ratio = arguments.Flag('k', {0.000031, 32767}, 1);
    Signal mix = first.WithChannels(channels);
    AddSound(mix, first, 0, ratio / (ratio + 1));
    // The j flag skips into the second sound, and the s flag delays its entry in the mix.
    AddSound(mix, Excerpt(second, arguments.Flag('j', {0, second.Seconds()}, 0), second.Seconds()),
             mix.FrameAt(arguments.Flag('s', kTimes, 0)), 1 / (ratio + 1));
    WriteSignal(arguments.File(),
                Excerpt(mix, arguments.Flag('b', kTimes, 0), arguments.Flag('e', kTimes, kTimes.High)));
}

void MergeMany(Arguments& arguments)
{
    const std::vector<Signal> sounds = arguments.AlikeSounds(1);
    Signal mix(sounds.front(), 0);
    for (const Signal& sound : sounds)
        AddSound(mix, sound, 0, 1);
    // Lowers a mix that exceeds full scale but does not raise a quiet one: a peak of 1.6 is scaled
    // by 0.625, a peak of 0.5 by 1.
    mix.Scale(1 / std::max(mix.Loudest(), 1.0F));
    WriteSignal(arguments.File(), mix);
}

void Mix(Arguments& arguments)
{
    std::vector<MixEntry> entries;
    for (const std::vector<std::string>& fields : ReadTable(arguments.Text()))
        entries.push_back(ReadMixEntry(fields));
    // StaysMono and the next steps take the first entry, so an empty list has to stop here.
    Require(!entries.empty(), "The mixfile names no sounds.");
    const bool mono = StaysMono(entries);
    Signal mix = entries.front().Sound.WithChannels(mono ? 1 : 2);
    double firstEntry = kTimes.High;
    for (const auto& [sound, time, voices] : entries) {
        Require(sound.Rate == mix.Rate, "The sounds of the mixfile differ in sample rate.");
        firstEntry = std::min(firstEntry, time);
        for (int channel = 0; channel < sound.Channels; ++channel) {
            const Voice& voice = voices[static_cast<size_t>(channel)];
            for (int side = 0; side < mix.Channels; ++side)
                mix.Add(side, mix.FrameAt(time), sound, channel, mono ? voice.Level : voice.GainAt(side));
        }
    }
    mix.Scale(arguments.Flag('g', {0, 1}, 1));
    // Silence before the earliest sound is dropped: if that sound enters at 2 seconds, the output
    // starts there unless the s flag asks for later.
    const double start = std::max(firstEntry, arguments.Flag('s', kTimes, 0));
    WriteSignal(arguments.File(), Excerpt(mix, start, arguments.Flag('e', kTimes, kTimes.High)));
}

} // namespace kv::starter
