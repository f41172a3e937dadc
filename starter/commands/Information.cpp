/*
 * Prints three text reports on a sound or data file to standard output. PrintLength,
 * PrintProperties and PrintFormat each read the file once through ReadFacts, then choose words
 * from constant tables and print figures worked out from those facts. The tables are indexed by
 * enum values, so their order has to match the enums. PrintLength and PrintProperties open with
 * the banner, while PrintFormat leaves it out and can answer with one bare number.
 */
#include "starter/commands/Processes.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>

// The reports follow CDP's line for line, as the same code reads both.
namespace kv::starter {
namespace {

constexpr const char* kBanner = "Kelvarinote starter programs";

struct KindWords {
    // PrintFormat borrows this phrase too, as the file type of anything that is not a sound.
    const char* InLength;
    const char* InProperties;
    // Completes the dotted line in PrintProperties, so each entry brings its own leading space or
    // dot.
    const char* FileType;
};
/// In the order of Kind.
constexpr std::array<KindWords, 6> kKindWords{{
    {"A soundfile", "A SOUND file.", ". SOUND"},
    {"An analysis data file", "An ANALYSIS file.", " ANALYSIS DATA"},
    {"A binary pitch data file", "A binary PITCH file.", " PITCH DATA (binary)"},
    {"A binary transposition data file", "A binary TRANSPOSITION file.", " TRANSPOSITION DATA (binary)"},
    {"A formant data file", "A FORMANT data file.", " FORMANT DATA (binary)"},
    {"A binary envelope file", "A binary ENVELOPE file.", " ENVELOPE DATA (binary)"},
}};
/// In the order of SampleType.
constexpr std::array kShortTypeNames{"16bit", "24bit packed", "32bit integer", "32bit floats"};
// Indexed by SampleType without a bounds check, like the short names, so a new sample type needs
// an entry in both tables at the same position.
constexpr std::array kLongTypeNames{"16-bit", "24bit (packed)", "32-bit (integer)", "32-bit (float)"};

// Takes the Kind's value as the row number, unchecked. The array's size is written out, so a row
// left out would compile and leave null pointers for printf.
const KindWords& WordsFor(const Header& header)
{
    return kKindWords[static_cast<size_t>(header.What)];
}

// A level of 0.5 gives about -6.02. Zero has no logarithm, so it gets the floor; tiny positive
// levels are not clamped and can print below it, as 0.000001 does with -120.
double Decibels(float level)
{
    constexpr double kFloor = -96;
    return level > 0 ? 20 * std::log10(level) : kFloor;
}

void PrintPeaks(const FileFacts& facts)
{
    if (facts.Peaks.empty()) {
        std::puts("No PEAK chunk in this file\n");
        return;
    }
    // The text from ctime ends in a newline of its own, so this format leaves a blank line before
    // the channels.
    std::printf("PEAK data at: %s\n", std::ctime(&facts.PeakTime));
    int channel = 0;
    for (const auto& [level, position] : facts.Peaks)
        std::printf("CH %d:\tamp = %.4f (%.2f dB)\tFrame %u\n", ++channel, level, Decibels(level), position);
    std::puts("\n");
}

void PrintAnalysisFigures(const FileFacts& facts)
{
    // For formant data the channel count is the size of the envelope, which is why PrintProperties
    // shows 1 channel for such files.
    if (facts.What == Kind::Formant)
        std::printf("formant envelope cnt: %d\n", facts.Channels);
    std::printf("original sampsize: .. 0\noriginal sample rate: %d\nanalysis rate: ...... %f\n"
                "analysis window len:  %d\ndecimation factor: .. %d\n",
                facts.Rate, facts.FrameRate(), facts.Points, facts.Step);
    // An analysis window of N points holds N / 2 + 1 bins of two values each, so 1024 points come
    // from 1026 channels.
    if (facts.What == Kind::Pitch || facts.What == Kind::Transposition)
        std::printf("original channels: .. %d\n", facts.Points + 2);
    std::printf("Date: %s", std::ctime(&facts.Written));
    std::puts("\n\n");
}

/// The positions of the bits of a speaker mask, from the lowest.
constexpr std::array kSpeakerNames{
    "Front Left",    "Front Right",          "Front Centre",          "Low Frequency",    "Back Left",
    "Back Right",    "Front Left of Centre", "Front Right of Centre", "Back Centre",      "Side Left",
    "Side Right",    "Top Centre",           "Top Front Left",        "Top Front Centre", "Top Front Right",
    "Top Back Left", "Top Back Centre",      "Top Back Right"};

// The whole mask must match: 0x33 sets bits 0, 1, 4 and 5, the front and back pairs, and is Quad.
// Any other combination, zero included, gets the default words.
const char* LayoutName(uint32_t mask)
{
    switch (mask) {
    case 0x4:
        return "Mono";
    case 0x3:
        return "Stereo";
    case 0x33:
        return "Quad";
    case 0x107:
        return "LCRS";
    case 0x3F:
        return "5.1 surround";
    case 0x63F:
        return "7.1 surround";
    default:
        return "Special speaker assignments";
    }
}

void PrintSpeakers(const FileFacts& facts)
{
    std::printf("SPEAKER CONFIGURATION:\t%s\nSpeaker Mask = %u (0x%x)\n", LayoutName(facts.SpeakerMask),
                facts.SpeakerMask, facts.SpeakerMask);
    int channel = 0;
    // Set bits are dealt to channels from the lowest up, so mask 0x33 makes channel 3 Back Left.
    // The loop stops once the channels run out, which leaves surplus bits unprinted.
    for (size_t bit = 0; bit < kSpeakerNames.size() && channel < facts.Channels; ++bit) {
        if (facts.SpeakerMask >> bit & 1)
            std::printf("Channel %d: %s\n", ++channel, kSpeakerNames[bit]);
    }
    // Reached with fewer named bits than channels, as for a mask of 0x3 on four channels.
    if (channel < facts.Channels)
        std::puts("Remaining channels not assigned speaker locations.");
}

/// Data files keep the sample type of the sound they came from, but hold floats themselves.
SampleType StoredType(const FileFacts& facts)
{
    return facts.What == Kind::Sound ? facts.Type : SampleType::Float;
}

} // namespace

void PrintLength(Arguments& arguments)
{
    std::puts(kBanner);
    const FileFacts facts = ReadFacts(arguments.File());
    const double seconds = facts.TimeOf(facts.Frames);
    // Truncates to whole minutes, and the remainder is printed as seconds: 75.5 becomes "1 mins
    // 15.500000 secs".
    const int minutes = static_cast<int>(seconds / 60);
    std::printf("%s\nDURATION: ", WordsFor(facts).InLength);
    if (minutes > 0)
        std::printf("%d mins ", minutes);
    std::printf("%f secs ", seconds - 60.0 * minutes);
    // The closing number is frames times channels, called samples for a sound and floats for the
    // rest. An envelope reports 0 windows before it.
    if (facts.What == Kind::Sound)
        std::printf("samples ");
    else
        std::printf("windows %" PRId64 " : floats ", facts.What == Kind::Envelope ? 0 : facts.Frames);
    std::printf("%" PRId64 "\n\n\n", facts.Frames * facts.Channels);
}

void PrintProperties(Arguments& arguments)
{
    std::puts(kBanner);
    const FileFacts facts = ReadFacts(arguments.File());
    // The rate shown is that of frames, cut to a whole number, so 344.53 prints as 344.
    std::printf("%s\nsamples: ............ %" PRId64 "\nfile type: ..........%s\nsample rate: ........ %d\n"
                "channels: ........... %d\n",
                WordsFor(facts).InProperties, facts.Frames * facts.Channels, WordsFor(facts).FileType,
                static_cast<int>(facts.FrameRate()), facts.What == Kind::Formant ? 1 : facts.Channels);
    if (facts.What == Kind::Sound) {
        std::printf("sample type:  %s\n", kShortTypeNames[static_cast<size_t>(facts.Type)]);
        PrintPeaks(facts);
    } else if (facts.What == Kind::Envelope) {
        // The time one frame lasts: 50 frames a second give 20 ms.
        std::printf("window size: ........ %f ms\n\n\n", 1000 / facts.FrameRate());
    } else {
        PrintAnalysisFigures(facts);
    }
}

void PrintFormat(Arguments& arguments)
{
    const fs::path path = arguments.File();
    const FileFacts facts = ReadFacts(path);
    const double seconds = facts.TimeOf(facts.Frames);
    if (arguments.Has('c') || arguments.Has('d') || arguments.Has('r')) {
        // If several flags are given, c wins over d and d over r. The mixed int and double
        // branches all convert to double, as %g requires; without a double among them the format
        // would not match. It prints six significant digits, so 1234.5678 becomes 1234.57.
        std::printf("%g\n", arguments.Has('c') ? facts.Channels : arguments.Has('d') ? seconds : facts.Rate);
        return;
    }
    const char* format = facts.IsAiff       ? "AIFF"
                         : facts.Extensible ? "MS WAVE-FORMAT-EXTENSIBLE"
                                            : "Standard WAVE format";
    std::printf("Properties of %s:\nFile type:  %s\nFormat         :  %s\n", path.c_str(),
                facts.What == Kind::Sound ? "soundfile" : WordsFor(facts).InLength, format);
    if (facts.Extensible)
        PrintSpeakers(facts);
    std::printf("Sample Rate    :  %d\nChannels       :  %d\nSample Frames  :  %" PRId64
                "\nsample type:   :  %s\nduration       :  %.4f secs\n",
                facts.Rate, facts.Channels, facts.Frames, kLongTypeNames[static_cast<size_t>(StoredType(facts))],
                seconds);
    if (facts.Peaks.empty()) {
        std::puts("no peak data in this infile");
        return;
    }
    std::printf("PEAK data:\n\tcreation time: %s\n", std::ctime(&facts.PeakTime));
    int channel = 0;
    // Channels count from 0 in this report but from 1 in PrintPeaks.
    for (const auto& [level, position] : facts.Peaks)
        std::printf("CH %d: %f (%.2fdB) at frame %9u:\t%.4f secs\n", channel++, level, Decibels(level), position,
                    facts.TimeOf(position));
}

} // namespace kv::starter
