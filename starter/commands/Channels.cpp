/*
 * Commands that copy a sound or rearrange its channels. They take their words in command line
 * order, build a new signal channel by channel with Add, and write it out. Channels are counted
 * from 1 on the command line and from 0 in the code.
 */
#include "starter/commands/Processes.h"
#include "starter/signal/Refusal.h"

#include <array>

namespace kv::starter {
namespace {

constexpr Range kLayouts{0, 9};

int ChannelOf(Arguments& arguments, int channels)
{
    // The upper limit is the channel count of the sound at hand, so the caller must have read it
    // first. A fraction is cut off: 2.7 means channel 2, index 1.
    return static_cast<int>(arguments.Number({1, static_cast<double>(channels)})) - 1;
}

Signal Doubled(const Signal& mono)
{
    Signal stereo = mono.WithChannels(2);
    stereo.Add(0, 0, mono, 0);
    stereo.Add(1, 0, mono, 0);
    return stereo;
}

} // namespace

void CopySound(Arguments& arguments)
{
    constexpr std::array kTypes{SampleType::Int16, SampleType::Int32, SampleType::Float, SampleType::Int24};
    Signal sound = ReadSignal(arguments.Text());
    // The number picks from the list above, so 4 means Int24. Without the flag the sample type of
    // the input stays.
    if (arguments.Has('s'))
        sound.Type = kTypes[static_cast<size_t>(arguments.Flag('s', {1, kTypes.size()}, 1)) - 1];
    const double layout = arguments.Flag('t', kLayouts, sound.Extensible ? 1 : 0);
    sound.Extensible = layout > 0;
    if (layout == 0) // under every other layout, the speakers of the input stay
        sound.SpeakerMask = 0;
    WriteSignal(arguments.Text(), sound, Existing::Replace);
}

void ExtractChannels(Arguments& arguments)
{
    const fs::path path = arguments.File();
    const Signal sound = ReadSignal(path);
    // Mode 1 takes one channel number and runs the loop once; mode 2 goes through all channels.
    const int first = arguments.Mode() == 1 ? ChannelOf(arguments, sound.Channels) : 0;
    const int last = arguments.Mode() == 1 ? first : sound.Channels - 1;
    for (int channel = first; channel <= last; ++channel) {
        Signal mono = sound.WithChannels(1);
        mono.Add(0, 0, sound, channel);
        // Channel 2 of song.wav goes to song_c2.wav beside it. The path is copied because
        // replace_extension changes it in place.
        WriteSignal(fs::path(path).replace_extension().concat("_c" + std::to_string(channel + 1) + ".wav"), mono);
    }
}

void MuteChannel(Arguments& arguments)
{
    Signal sound = arguments.Sound();
    // Comes before the channel number is read, so that 2 is valid for a mono input as well.
    if (sound.Channels == 1)
        sound = Doubled(sound);
    const fs::path output = arguments.File();
    const int channel = ChannelOf(arguments, sound.Channels);
    for (Frame frame = 0; frame < sound.Frames(); ++frame)
        sound.At(frame, channel) = 0;
    WriteSignal(output, sound);
}

void MixToMono(Arguments& arguments)
{
    const Signal sound = arguments.Sound();
    Require(sound.Channels > 1, "This file is already mono.");
    Signal mono = sound.WithChannels(1);
    mono.SpeakerMask = sound.SpeakerMask; // so that a mix of four or eight speakers cannot be written, as in CDP
    // Dividing by the channel count keeps the mix within the peak of the loudest channel. With 'p'
    // the second channel is inverted, so two equal stereo channels get 0.5 and -0.5 and cancel
    // out.
    for (int channel = 0; channel < sound.Channels; ++channel)
        mono.Add(0, 0, sound, channel, (channel == 1 && arguments.Has('p') ? -1.0 : 1.0) / sound.Channels);
    WriteSignal(arguments.File(), mono);
}

void DoubleToStereo(Arguments& arguments)
{
    const Signal mono = arguments.Sound();
    Require(mono.Channels == 1, "This process only works on mono files.");
    WriteSignal(arguments.File(), Doubled(mono));
}

void Interleave(Arguments& arguments)
{
    const std::string output = arguments.Text();
    Require(arguments.Left() >= 2 && arguments.Left() <= 16, "From 2 to 16 input files are needed.");
    // Counted before the first input is taken, which would lower Left().
    const int inputs = static_cast<int>(arguments.Left());
    const Signal first = ReadSignal(arguments.Text());
    Signal whole = first.WithChannels(first.Channels * inputs);
    whole.Extensible = arguments.Flag('t', kLayouts, 0) > 0;
    // Each input fills a block of channels: with stereo files, the third one (input 2) goes to
    // channels 4 and 5.
    const auto place = [&](int input, const Signal& sound) {
        RequireAlike(first, sound);
        for (int channel = 0; channel < sound.Channels; ++channel)
            whole.Add(input * sound.Channels + channel, 0, sound, channel);
    };
    place(0, first);
    for (int input = 1; input < inputs; ++input) {
        // The word "0" skips an input but still uses up its block of channels. The first input
        // cannot be skipped, as it sets the format.
        if (const std::string name = arguments.Text(); name != "0")
            place(input, ReadSignal(name));
    }
    WriteSignal(output, whole, Existing::Replace);
}

} // namespace kv::starter
