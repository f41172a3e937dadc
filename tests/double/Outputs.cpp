/*
 * Writes the files that a call leaves behind, with content made from the first input or from
 * simple constant material instead of carrying out the command. WriteOutputs picks one of three
 * routes: a file for each chosen channel, a numbered series, or the named outputs with their side
 * files. One OutputWriter serves the whole call, and its source facts set the length and rate of
 * signals made afresh.
 */
#include "tests/double/Outputs.h"

#include "starter/commands/Arguments.h"
#include "starter/signal/Refusal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace kv::starter {
namespace {

// Caps the count taken from the call or the environment; modify loudness returns before the cap is
// applied.
constexpr int kLongestSeries = 40;

class OutputWriter {
public:
    OutputWriter(const Call& call, const std::vector<Input>& inputs) : m_call(call), m_inputs(inputs)
    {
        // As many frames as the rate make one second. The first input's facts, if there is one,
        // replace them altogether.
        m_source.Frames = m_source.Rate;
        if (!inputs.empty())
            m_source = inputs.front().Facts;
    }

    // The type comes without its leading >. One that names no Kind is written as text, and mmx
    // always gets its own extension.
    void Write(const std::string& type, fs::path path) const
    {
        const std::optional<Kind> kind = type == "any" ? m_source.What : KindOfType(type);
        if (!kind) {
            WriteText(type == "mmx" ? path.replace_extension(".mmx") : path, Text(type));
            return;
        }
        // For type ana, the names out, out.ana and out.wav pass, while out.frq is refused. An
        // unknown extension counts as a sound and so passes for wav alone.
        const std::string extension = path.extension().string();
        const Kind named = extension.empty() ? *kind : KindOfType(extension.substr(1)).value_or(Kind::Sound);
        Require(named == *kind || extension == ".wav", "The output " + path.string() + " is not of the type " + type);
        // replace_extension changes the path it is called on, so it works on copies and leaves the
        // name for WriteSignal intact.
        Require(m_call.Remark("bare").empty() || !fs::is_directory(fs::path(path).replace_extension()),
                "Cannot open output file " + fs::path(path).replace_extension().string());
        WriteSignal(SoundPath(path), *kind == Kind::Sound ? Sound(Channels()) : Data(*kind),
                    m_call.Remark("replaces").empty() ? Existing::Refuse : Existing::Replace);
    }

    // The names are a pattern. With +_00, the output out1.wav and a count of 3, this writes
    // out1.wav, out_00.wav and out_01.wav: the + writes the given name as one of the three, and
    // the stem loses its last character. A pattern that starts with out or in keeps the whole
    // stem. The pattern must contain a 0 or 1, where its first number begins.
    void WriteSeries(std::string names) const
    {
        const std::vector<Call::Word> outputs = m_call.All('>');
        const std::string type = outputs.empty() ? "wav" : outputs.front().Item.substr(1);
        // Without an output operand the names derive from the first input, so there must be one.
        const fs::path given = outputs.empty() ? m_inputs.front().Path : fs::path(outputs.front().Text);
        int count = SeriesLength();
        if (names.starts_with('+')) {
            Write(type, given);
            names.erase(0, 1);
            --count;
        }
        std::string stem = fs::path(given).replace_extension().string();
        if (!names.starts_with("out") && !names.starts_with("in"))
            stem.pop_back();
        if (names.find('_') != std::string::npos)
            stem += '_';
        const std::string first = names.substr(names.find_first_of("01"));
        const std::string extension = m_call.Command == "speculate speculate" ? "wav" : type;
        for (int i = 0; i < count; ++i) {
            const std::string number = std::to_string(std::stoi(first) + i);
            std::string name = stem;
            // Pads to the width of the first number, so 00 leads to 09 and then 10. The min keeps
            // the unsigned difference from wrapping round when the number has outgrown that width.
            name.append(first.size() - std::min(first.size(), number.size()), '0').append(number);
            Write(type, name.append(".").append(extension));
        }
        // The count becomes the end of the name, and the text lists the call's inputs, not the
        // series just written.
        if (m_call.Command == "shrink shrink")
            WriteText(stem + std::to_string(count), Text("mix"));
    }

    // Channel 2 of bell.wav becomes bell_c2.wav. The stem drops the folder, so the file lands in
    // the current one unless flag o gives a path.
    void WriteChosenChannels() const
    {
        const std::string stem =
            m_call.Flags.contains('o') ? m_call.Flags.at('o') : m_inputs.front().Path.stem().string();
        for (const Call::Word& channel : m_call.All('n')) {
            // Called for its check of the range; the result is dropped and the name uses the text
            // as given.
            NumberIn(channel.Text, {1, static_cast<double>(m_source.Channels)});
            WriteSignal(stem + "_c" + channel.Text + ".wav", Sound(1), Existing::Replace);
        }
    }

    // The two commands name their text differently: for out.wav, matrix gives out.txt and fofex
    // gives out.wav.txt.
    void WriteSideFiles(const fs::path& output) const
    {
        if (m_call.Command == "matrix matrix" && m_call.Mode == "1")
            WriteText(fs::path(output).replace_extension(".txt"), Text("txt"));
        if (m_call.Command == "fofex extract" && m_call.Mode == "1")
            WriteText(output.string() + ".txt", Text("txt"));
    }

private:
    double Seconds() const { return m_source.TimeOf(m_source.Frames); }

    // The first k operand goes before the environment variable, and that before the default of 3.
    int SeriesLength() const
    {
        if (m_call.Command == "modify loudness")
            return static_cast<int>(m_inputs.size());
        const std::vector<Call::Word> counts = m_call.All('k');
        const char* chosen = std::getenv("KV_DOUBLE_OUTPUTS");
        return std::min(std::stoi(!counts.empty() ? counts.front().Text : chosen ? chosen : "3"), kLongestSeries);
    }

    // The first rule that matches decides, so the commands with a layout of their own come before
    // the general count. Failing all of them, a sound keeps its channels and other data gives one.
    int Channels() const
    {
        constexpr std::array kSpeakersOfLayout{1, 2, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8};
        const std::string& last = m_call.Operands.back().Text;
        // Layouts count from 1 and the table from 0, so layout 5 reads entry 4 and gives five
        // speakers.
        if (m_call.Command == "fmdcode")
            return kSpeakersOfLayout[static_cast<size_t>(NumberIn(last, {1, kSpeakersOfLayout.size()})) - 1];
        if (m_call.Command == "chorder")
            return static_cast<int>(last.size());
        if (m_call.Command == "abfpan2" && m_call.Flags.contains('p'))
            return 9;
        // A file of places moves the pulses round eight speakers.
        if (m_call.Command.starts_with("pulser") && !m_call.All('t').empty() &&
            fs::is_regular_file(m_call.All('t').front().Text))
            return 8;
        // The remark is a number, or a dash, a flag letter and a default: -s8 takes the value of
        // flag s if it is given, and otherwise 8.
        std::string count = m_call.Remark("channels");
        if (m_call.Command == "newmix multichan")
            count = ReadTable(m_call.Operands.front().Text).front().front();
        else if (!m_call.All('c').empty())
            count = m_call.All('c').front().Text;
        else if (count.starts_with('-'))
            count = m_call.Flags.contains(count[1]) ? m_call.Flags.at(count[1]) : count.substr(2);
        if (!count.empty())
            return static_cast<int>(NumberIn(count, {1, 16}));
        return m_source.What == Kind::Sound ? m_source.Channels : 1;
    }

    Signal Sound(int channels) const
    {
        // Without a sound to read, a sine of the source's length is made. The phase grows by a
        // sixteenth of a radian a sample, about 100 samples a period, and the peak is a quarter.
        if (m_inputs.empty() || m_source.What != Kind::Sound) {
            const Header header{.Rate = m_source.Rate, .Channels = channels};
            Signal tone(header, header.FrameAt(Seconds()));
            float phase = 0;
            std::ranges::generate(tone.Samples, [&] { return std::sin(phase += 0.0625F) / 4; });
            return tone;
        }
        const Signal input = ReadSignal(m_inputs.front().Path);
        Signal sound = input.WithChannels(channels);
        // The input's channels are used in rotation, so four channels from a stereo input take 0,
        // 1, 0, 1.
        for (int channel = 0; channel < channels; ++channel)
            sound.Add(channel, 0, input, channel % input.Channels, 0.5);
        return sound;
    }

    Signal Data(Kind kind) const
    {
        // An input already of the wanted kind is handed on as read; the rest builds new data of
        // the source's length.
        if (!m_inputs.empty() && m_source.What == kind)
            return ReadSignal(m_inputs.front().Path, kind);
        // A source with analysis points passes its window size and step on, so that the new data
        // matches it.
        const bool spectral = m_source.Points > 0;
        Header header{.What = kind, .Rate = m_source.Rate, .Points = 1024, .Step = 128};
        if (spectral) {
            header.Points = m_source.Points;
            header.Step = m_source.Step;
        } else if (kind == Kind::Envelope) {
            header.Points = 0;
            header.Step = 256;
        }
        // An analysis of 1024 points thus has 1026 channels.
        header.Channels = kind == Kind::Analysis ? header.Points + 2 : kind == Kind::Formant ? 104 : 1;
        // At least one frame, so that a very short source still yields data.
        Signal data(header, std::max<Frame>(header.FrameAt(Seconds()), 1));
        // An analysis must not be silent, or nothing could be balanced against it.
        for (Frame frame = 0; frame < data.Frames(); ++frame)
            data.At(frame, 0) = 0.125F;
        return data;
    }

    // Types other than the mixes get two rows with one value, at 0 and at the source's end: a
    // second of sound gives 0.5 at 0.000000 and at 1.000000. The mixes get a line for each input,
    // and mmx opens with the channel count.
    std::string Text(const std::string& type) const
    {
        if (type != "mix" && type != "mmx") {
            const std::string value = m_source.Points > 0 ? "\t440.000000\n" : "\t0.500000\n";
            return "0.000000" + value + std::to_string(Seconds()) + value;
        }
        std::string text = type == "mmx" ? std::to_string(Channels()) + '\n' : "";
        for (const Input& input : m_inputs)
            text += input.Path.string() + " 0.0 " + std::to_string(input.Facts.Channels) +
                    (type == "mmx" ? " 1:1" : "") + " 1.0\n";
        return text;
    }

    // The check must come first, since opening the stream would empty an existing file.
    static void WriteText(const fs::path& path, const std::string& text)
    {
        RequireAbsent(path);
        Require((std::ofstream(path) << text).good(), "Cannot open output file " + path.string());
    }

    // Held by reference, so the call and the inputs must outlive the writer.
    const Call& m_call;
    const std::vector<Input>& m_inputs;
    /// The first input, or a second of mono sound.
    FileFacts m_source;
};

} // namespace

// A call with neither a names remark nor an output operand writes nothing, unless it is channelx.
// Side files follow their main output, so a refusal there leaves them unwritten.
void WriteOutputs(const Call& call, const std::vector<Input>& inputs)
{
    const OutputWriter writer(call, inputs);
    if (call.Command == "channelx") {
        writer.WriteChosenChannels();
    } else if (!call.Remark("names").empty()) {
        writer.WriteSeries(call.Remark("names"));
    } else {
        for (const auto& [item, name] : call.All('>')) {
            writer.Write(item.substr(1), name);
            writer.WriteSideFiles(name);
        }
    }
}

} // namespace kv::starter
