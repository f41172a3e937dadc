#include "starter/commands/Processes.h"
#include "starter/signal/Refusal.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>

namespace kv::starter {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// Turns a sound into frames of an amplitude and a frequency for each bin, or back. Frames must come in order, as a
/// frequency is the advance of its bin's phase since the frame before.
class PhaseVocoder {
public:
    enum class Direction { Analysis, Synthesis };

    PhaseVocoder(const Header& analysis, Direction direction)
        : m_points(analysis.Points), m_step(analysis.Step), m_radiansPerHertz(kTurn / analysis.FrameRate()),
          m_fft(kiss_fftr_alloc(m_points, direction == Direction::Synthesis, nullptr, nullptr), std::free),
          m_block(static_cast<size_t>(m_points)), m_bins(m_block.size() / 2 + 1), m_phases(m_bins.size())
    {
        // Applied on both ways, a sine window overlaps to a constant from two windows up; from four up its square
        // does too, and parts the bins better.
        const int power = m_points >= 4 * m_step ? 2 : 1;
        double energy = 0;
        for (int i = 0; i < m_points; ++i)
            energy += std::pow(m_window.emplace_back(std::pow(std::sin(kTurn / 2 * i / m_points), power)), 2);
        m_overlapGain = energy / m_step;
    }

    void Analyse(const Signal& sound, Frame frame, float* values)
    {
        for (int i = 0; i < m_points; ++i)
            Centred(i) = static_cast<float>(sound.Value(StartOf(frame) + i, 0) * Window(i) / m_points);
        kiss_fftr(m_fft.get(), m_block.data(), m_bins.data());
        for (size_t bin = 0; bin < m_bins.size(); ++bin) {
            const double phase = std::atan2(m_bins[bin].i, m_bins[bin].r);
            const double expected = kTurn * static_cast<double>(bin) * m_step / m_points;
            const double advance = expected + std::remainder(phase - m_phases[bin] - expected, kTurn);
            m_phases[bin] = phase;
            *values++ = std::hypot(m_bins[bin].r, m_bins[bin].i);
            *values++ = static_cast<float>(advance / m_radiansPerHertz);
        }
    }

    void Synthesise(const float* values, Frame frame, Signal& sound)
    {
        for (size_t bin = 0; bin < m_bins.size(); ++bin, values += 2) {
            m_phases[bin] = std::remainder(m_phases[bin] + values[1] * m_radiansPerHertz, kTurn);
            const auto phase = static_cast<float>(m_phases[bin]);
            m_bins[bin] = {values[0] * std::cos(phase), values[0] * std::sin(phase)};
        }
        kiss_fftri(m_fft.get(), m_bins.data(), m_block.data());
        for (int i = 0; i < m_points; ++i) {
            if (const Frame at = StartOf(frame) + i; at >= 0 && at < sound.Frames())
                sound.At(at, 0) += static_cast<float>(Centred(i) * Window(i) / m_overlapGain);
        }
    }

private:
    /// The first windows begin before the sound, so that its start is covered as often as the rest.
    Frame StartOf(Frame frame) const { return (frame + 1) * m_step - m_points; }
    double Window(int i) const { return m_window[static_cast<size_t>(i)]; }
    /// With the window's middle at the block's start, the bins of one partial share their phase.
    float& Centred(int i) { return m_block[static_cast<size_t>((i + m_points / 2) % m_points)]; }

    int m_points;
    int m_step;
    double m_radiansPerHertz;
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> m_fft;
    std::vector<float> m_block;
    std::vector<kiss_fft_cpx> m_bins;
    std::vector<double> m_phases;
    std::vector<double> m_window;
    double m_overlapGain = 1;
};

/// Reads an analysis at any pace. The bins round a peak keep the phases that they had to it; left to run freely they
/// would drift apart, and the sound would be hollow.
class Stretcher {
public:
    explicit Stretcher(const Signal& analysis)
        : m_analysis(analysis), m_radiansPerHertz(kTurn / analysis.FrameRate()),
          m_bins(static_cast<size_t>(analysis.Channels / 2))
    {
    }

    /// Writes the frame for a position, which must not lie before the last one.
    void Next(double position, float* values)
    {
        MoveTo(position);
        for (size_t bin = 0; bin < m_bins.size(); ++bin) {
            const Bin& own = m_bins[bin];
            const Bin& peak = m_bins[PeakNear(bin)];
            const double advance = peak.OutputPhase + peak.Advance + own.InputPhase - peak.InputPhase - own.OutputPhase;
            values[2 * bin] = own.Amplitude;
            values[2 * bin + 1] =
                static_cast<float>((own.Advance + std::remainder(advance - own.Advance, kTurn)) / m_radiansPerHertz);
        }
        for (size_t bin = 0; bin < m_bins.size(); ++bin)
            m_bins[bin].OutputPhase += values[2 * bin + 1] * m_radiansPerHertz;
    }

private:
    struct Bin {
        float Amplitude = 0;
        /// Of the phase, from one frame to the next.
        double Advance = 0;
        double InputPhase = 0;
        double OutputPhase = 0;
    };

    void MoveTo(double position)
    {
        const auto frame = static_cast<Frame>(position);
        const auto share = static_cast<float>(position - static_cast<double>(frame));
        int value = 0;
        for (Bin& bin : m_bins) {
            for (Frame passed = m_frame + 1; passed <= frame; ++passed) {
                bin.Advance = m_analysis.Value(passed, value + 1) * m_radiansPerHertz;
                bin.InputPhase += bin.Advance;
            }
            bin.Amplitude = std::lerp(m_analysis.Value(frame, value), m_analysis.Value(frame + 1, value), share);
            value += 2;
        }
        m_frame = frame;
    }

    size_t PeakNear(size_t bin) const
    {
        while (bin + 1 < m_bins.size() && m_bins[bin + 1].Amplitude > m_bins[bin].Amplitude)
            ++bin;
        while (bin > 0 && m_bins[bin - 1].Amplitude > m_bins[bin].Amplitude)
            --bin;
        return bin;
    }

    const Signal& m_analysis;
    double m_radiansPerHertz;
    std::vector<Bin> m_bins;
    Frame m_frame = -1;
};

Signal ReadAnalysis(Arguments& arguments)
{
    Signal analysis = ReadSignal(arguments.File(), Kind::Analysis);
    Require(analysis.Points >= 2 && analysis.Points % 2 == 0 && analysis.Channels == analysis.Points + 2,
            "The analysis file is damaged.");
    return analysis;
}

} // namespace

void Analyse(Arguments& arguments)
{
    const Signal sound = arguments.Sound();
    Require(sound.Channels == 1, "Only mono sounds can be analysed.");
    Header header = sound;
    header.What = Kind::Analysis;
    header.Points = (static_cast<int>(arguments.Flag('c', {2, 8192}, 1024)) + 1) / 2 * 2;
    header.Step = std::max(header.Points >> static_cast<int>(arguments.Flag('o', {1, 4}, 3)), 1);
    header.Channels = header.Points + 2;
    Signal analysis(header, (sound.Frames() + header.Points - 1) / header.Step);
    PhaseVocoder vocoder(header, PhaseVocoder::Direction::Analysis);
    for (Frame frame = 0; frame < analysis.Frames(); ++frame)
        vocoder.Analyse(sound, frame, &analysis.At(frame, 0));
    WriteSignal(arguments.File(), analysis);
}

void Resynthesise(Arguments& arguments)
{
    Signal analysis = ReadAnalysis(arguments);
    const Frame length = std::max<Frame>((analysis.Frames() + 1) * analysis.Step - analysis.Points, analysis.Step);
    Signal sound({.Rate = analysis.Rate, .Type = analysis.Type}, length);
    PhaseVocoder vocoder(analysis, PhaseVocoder::Direction::Synthesis);
    for (Frame frame = 0; frame < analysis.Frames(); ++frame)
        vocoder.Synthesise(&analysis.At(frame, 0), frame, sound);
    WriteSignal(arguments.File(), sound);
}

void Blur(Arguments& arguments)
{
    const Signal analysis = ReadAnalysis(arguments);
    const fs::path output = arguments.File();
    const Curve span(arguments.Text(), {1, static_cast<double>(analysis.Frames())});
    Signal blurred = analysis;
    // Only every span-th frame keeps its amplitudes; those between glide from one to the next.
    for (Frame begin = 0, end = 0; begin + 1 < analysis.Frames(); begin = end) {
        end = std::min(begin + static_cast<Frame>(span.At(analysis.TimeOf(begin))), analysis.Frames() - 1);
        for (Frame frame = begin; frame < end; ++frame) {
            const float share = static_cast<float>(frame - begin) / static_cast<float>(end - begin);
            for (int amplitude = 0; amplitude < analysis.Channels; amplitude += 2)
                blurred.At(frame, amplitude) =
                    std::lerp(analysis.Value(begin, amplitude), analysis.Value(end, amplitude), share);
        }
    }
    WriteSignal(output, blurred);
}

void StretchTime(Arguments& arguments)
{
    const Signal analysis = ReadAnalysis(arguments);
    const fs::path output = arguments.Mode() == 1 ? arguments.File() : fs::path();
    const Curve factor(arguments.Text(), {0.0001, 10000});
    std::vector<double> positions;
    for (double at = 0; at < static_cast<double>(analysis.Frames()); at += 1 / factor.At(at / analysis.FrameRate()))
        positions.push_back(at);
    if (output.empty()) {
        std::printf("INFO: Length of output file will be %.3f secs.\n", analysis.TimeOf(std::ssize(positions)));
        return;
    }
    Signal stretched(analysis, std::ssize(positions));
    Stretcher stretcher(analysis);
    for (Frame frame = 0; frame < stretched.Frames(); ++frame)
        stretcher.Next(positions[static_cast<size_t>(frame)], &stretched.At(frame, 0));
    WriteSignal(output, stretched);
}

} // namespace kv::starter
