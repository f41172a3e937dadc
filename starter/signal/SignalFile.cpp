/*
 * Moves signals between memory and audio files through libsndfile, and handles itself what it does
 * not take from the library: the peaks with their positions, the speaker mask and the shape of
 * derived data. Reading passes through FactsOf, which checks the open file and fills a FileFacts
 * for both ReadFacts and ReadSignal. Derived data lies in the file as one channel of floats, and
 * its real channel count is in the comment, so the library's frame count means single values
 * there. Writing fills a ".part" file first and gives it the wanted name once all samples are in.
 */
#include "starter/signal/SignalFile.h"

#include "starter/signal/Refusal.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kv::starter {
namespace {

// Must stay a single word without blanks, because ReadDataDescription takes it back with one >>.
constexpr std::string_view kDataTag = "kelvarinote-data";
/// In the order of SampleType.
constexpr std::array<int, 4> kSubtypes{SF_FORMAT_PCM_16, SF_FORMAT_PCM_24, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT};

std::string LowerExtension(const fs::path& path)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::string extension = path.extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return extension;
}

void RequirePresent(const fs::path& path)
{
    Require(fs::is_regular_file(path), "Can't open file " + path.string() + " to read data.");
}

// A PEAK chunk is a version, a time, and a level and a frame for each channel, in the byte order of its file.
// libsndfile keeps one only for files of floats, and does not tell the frames.

SF_CHUNK_INFO PeakChunk(std::vector<uint32_t>& words)
{
    // The result points into the vector, so the words must outlive it and must not be resized
    // meanwhile. The length is in bytes: two channels make 2 + 4 words, which is 24.
    return {"PEAK", 4, static_cast<unsigned>(words.size() * sizeof(uint32_t)), words.data()};
}

void SwapIfForeign(std::vector<uint32_t>& words, bool isAiff)
{
    // AIFF is big-endian and WAVE little-endian, so a little-endian machine swaps for AIFF alone.
    // The swap undoes itself, 0x11223344 becoming 0x44332211 and back, which lets reading and
    // writing share it.
    if (isAiff == (std::endian::native == std::endian::big))
        return;
    for (uint32_t& word : words)
        word = word << 24 | (word & 0xFF00) << 8 | (word >> 8 & 0xFF00) | word >> 24;
}

void ReadPeaks(SndfileHandle& file, FileFacts& facts)
{
    // Needs facts.Channels to be set already. A file without the chunk leaves Peaks empty.
    std::vector<uint32_t> words(2 + 2 * static_cast<size_t>(facts.Channels));
    SF_CHUNK_INFO chunk = PeakChunk(words);
    const SF_CHUNK_ITERATOR* found = sf_get_chunk_iterator(file.rawHandle(), &chunk);
    if (!found || sf_get_chunk_data(found, &chunk) != SF_ERR_NO_ERROR)
        return;
    SwapIfForeign(words, facts.IsAiff);
    facts.PeakTime = words[1];
    for (size_t i = 2; i < words.size(); i += 2)
        facts.Peaks.push_back({std::bit_cast<float>(words[i]), words[i + 1]});
}

void WritePeaks(SndfileHandle& file, const Signal& sound, bool isAiff)
{
    // The leading 1 is the version, which ReadPeaks skips. The chunk has to be set before the
    // first samples are written, as it belongs to the header.
    std::vector<uint32_t> words{1, static_cast<uint32_t>(std::time(nullptr))};
    for (const Peak& peak : sound.Peaks()) {
        // Whole-number samples are clipped at full scale, so a level of 1.3 is recorded as 1; a
        // file of floats keeps the 1.3.
        const float level = sound.Type == SampleType::Float ? peak.Level : std::min(peak.Level, 1.0F);
        words.insert(words.end(), {std::bit_cast<uint32_t>(level), peak.Position});
    }
    SwapIfForeign(words, isAiff);
    const SF_CHUNK_INFO chunk = PeakChunk(words);
    sf_set_chunk(file.rawHandle(), &chunk);
}

uint32_t LittleEndianWord(const char* bytes)
{
    // Going from the last byte to the first gives the same number on any machine: 28 00 00 00 in
    // hexadecimal is 40. The cast stops a negative char from filling the upper bits.
    uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | static_cast<unsigned char>(bytes[i]);
    return word;
}

/// libsndfile does not tell the mask itself, so it is read from the format chunk.
uint32_t ReadSpeakerMask(const fs::path& path)
{
    // Sixteen bytes of basic format, two for the size of the extension and two for the valid bits
    // come before the mask. A format chunk shorter than 40 bytes is not extensible and yields 0.
    constexpr std::streamoff kMaskOffset = 20;
    constexpr uint32_t kExtensibleSize = 40;
    std::ifstream file(path, std::ios::binary);
    char riff[12] = {};
    if (!file.read(riff, sizeof riff) || std::string_view(riff, 4) != "RIFF")
        return 0;
    for (char head[8]; file.read(head, sizeof head);) {
        const uint32_t size = LittleEndianWord(head + 4);
        if (std::string_view(head, 4) == "fmt ") {
            char mask[4] = {};
            if (size < kExtensibleSize || !file.seekg(kMaskOffset, std::ios::cur) || !file.read(mask, sizeof mask))
                return 0;
            return LittleEndianWord(mask);
        }
        // Chunks are padded to an even length, so a chunk of 5 bytes is followed by one more to
        // skip.
        file.seekg(size + (size & 1), std::ios::cur);
    }
    return 0;
}

std::string DescribeData(const Header& header)
{
    std::ostringstream text;
    // An analysis of floats with 1026 channels, 1024 points and a step of 128 gives
    // "kelvarinote-data 1 3 1026 1024 128". ReadDataDescription expects the same order.
    text << kDataTag << ' ' << static_cast<int>(header.What) << ' ' << static_cast<int>(header.Type) << ' '
         << header.Channels << ' ' << header.Points << ' ' << header.Step;
    return text.str();
}

void ReadDataDescription(const char* comment, FileFacts& facts)
{
    std::istringstream text(comment ? comment : "");
    std::string tag;
    unsigned kind = 0;
    unsigned type = 0;
    // Without the tag the facts stay as they are, and the file counts as a sound.
    if (!(text >> tag) || tag != kDataTag)
        return;
    text >> kind >> type >> facts.Channels >> facts.Points >> facts.Step;
    // The numbers are checked before they become enumerators and before the channel count divides
    // the frames below.
    Require(text && kind <= static_cast<unsigned>(Kind::Envelope) && type < kSubtypes.size() && facts.Channels > 0 &&
                facts.Step > 0 && facts.Points >= 0,
            "The data file is damaged.");
    facts.What = static_cast<Kind>(kind);
    facts.Type = static_cast<SampleType>(type);
    // The library counted single values: 102600 of them in 1026 channels are 100 frames.
    facts.Frames /= facts.Channels;
}

FileFacts FactsOf(SndfileHandle& file, const fs::path& path)
{
    // Comes before the look at the handle, so that a missing file gets its own message and not the
    // one about the header.
    RequirePresent(path);
    Require(file.error() == SF_ERR_NO_ERROR && file.frames() > 0,
            "File " + path.string() + " is empty or has an unreadable header.");
    FileFacts facts;
    facts.Rate = file.samplerate();
    facts.Channels = file.channels();
    facts.Frames = file.frames();
    facts.Extensible = (file.format() & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAVEX;
    facts.IsAiff = (file.format() & SF_FORMAT_TYPEMASK) == SF_FORMAT_AIFF;
    const int subtype = file.format() & SF_FORMAT_SUBMASK;
    // Doubles count as floats, and any other encoding that is not in the table keeps the default,
    // Int16.
    if (const auto known = std::ranges::find(kSubtypes, subtype); known != kSubtypes.end())
        facts.Type = static_cast<SampleType>(known - kSubtypes.begin());
    else if (subtype == SF_FORMAT_DOUBLE)
        facts.Type = SampleType::Float;
    if (facts.Extensible)
        facts.SpeakerMask = ReadSpeakerMask(path);
    // A time that can't be read is no failure; Written then stays 0.
    std::error_code unknown;
    if (const auto written = fs::last_write_time(path, unknown); !unknown) {
        // The file clock has no conversion of its own in every library.
        const auto age =
            std::chrono::duration_cast<std::chrono::system_clock::duration>(fs::file_time_type::clock::now() - written);
        facts.Written = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() - age);
    }
    // Comes last because it replaces the channels and the type found above and divides the frames.
    ReadDataDescription(file.getString(SF_STR_COMMENT), facts);
    return facts;
}

} // namespace

FileFacts ReadFacts(const fs::path& path)
{
    SndfileHandle file(path.c_str());
    FileFacts facts = FactsOf(file, path);
    if (facts.What == Kind::Sound)
        ReadPeaks(file, facts);
    return facts;
}

Signal ReadSignal(const fs::path& path, Kind wanted)
{
    SndfileHandle file(path.c_str());
    const FileFacts facts = FactsOf(file, path);
    Require(facts.What == wanted, "File " + path.string() + " is not of the type that this process takes.");
    // Only the Header part of the facts goes into the signal. The read below counts values, not
    // frames, so it fits sounds and one-channel data files alike.
    Signal signal(facts, facts.Frames);
    Require(file.read(signal.Samples.data(), std::ssize(signal.Samples)) == std::ssize(signal.Samples),
            "File " + path.string() + " ends too early.");
    return signal;
}

void RequireAbsent(const fs::path& path)
{
    Require(!fs::exists(path), "Cannot open output file " + path.string());
}

void WriteSignal(const fs::path& path, const Signal& signal, Existing existing)
{
    if (existing == Existing::Refuse)
        RequireAbsent(path);
    Require(signal.Frames() > 0, "The output would be empty.");
    const bool isSound = signal.What == Kind::Sound;
    // Each bit of the mask names a speaker that needs a channel: 0x3F names six, so five channels
    // are refused. More channels than bits are accepted.
    Require(!isSound || std::popcount(signal.SpeakerMask) <= signal.Channels,
            "Cannot open output file " + path.string() + " : conflicting channel configuration for WAVE-EX file");
    const bool isAiff = LowerExtension(path).starts_with(".aif");
    const int container = isAiff ? SF_FORMAT_AIFF : isSound && signal.Extensible ? SF_FORMAT_WAVEX : SF_FORMAT_WAV;
    const int subtype = isSound ? kSubtypes[static_cast<size_t>(signal.Type)] : SF_FORMAT_FLOAT;
    // Lies beside the target, so the rename stays within one folder, and an existing file is
    // replaced only after a complete write.
    const fs::path partial = path.string() + ".part";
    bool whole = false;
    // The handle lives only in this block, so the file is closed before it is renamed or removed.
    if (SndfileHandle file(partial.c_str(), SFM_WRITE, container | subtype, isSound ? signal.Channels : 1, signal.Rate);
        file.error() == SF_ERR_NO_ERROR) {
        // Clipping also selects the scaling under which whole-number samples come back exactly.
        file.command(SFC_SET_CLIPPING, nullptr, SF_TRUE);
        // Keeps the library from adding a PEAK chunk of its own to the one from WritePeaks.
        file.command(SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
        if (isSound)
            WritePeaks(file, signal, isAiff);
        else
            file.setString(SF_STR_COMMENT, DescribeData(signal).c_str());
        whole = file.write(signal.Samples.data(), std::ssize(signal.Samples)) == std::ssize(signal.Samples);
    }
    if (whole)
        fs::rename(partial, path);
    else
        fs::remove(partial);
    Require(whole, "Cannot write output file " + path.string());
}

fs::path SoundPath(const fs::path& name)
{
    // "voice" becomes "voice.wav", while "voice.aif" and also "take.1" stay as they are.
    return name.has_extension() ? name : fs::path(name.string() + ".wav");
}

std::vector<std::vector<std::string>> ReadTable(const fs::path& path)
{
    RequirePresent(path);
    std::vector<std::vector<std::string>> rows;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::vector<std::string> row{std::istream_iterator<std::string>(fields), {}};
        // The first field decides, so a comment may be indented, and a ";" further along the line
        // is ordinary text.
        if (!row.empty() && !row.front().starts_with(';'))
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace kv::starter
