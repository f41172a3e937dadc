/*
 * Turns stretches of a sound file into samples for a device: ReadFile gathers frames along the
 * course, FoldDown fits the channels and the resampler fits the rate. Seek must come before the
 * first Read when the rates differ, since only Seek creates the resampler.
 */
#include "platform/audio/CourseReader.h"

#include "platform/audio/FoldDown.h"

#include <algorithm>
#include <utility>

namespace kv {

CourseReader::CourseReader(SoundFile file, OutputFormat output) : m_file(std::move(file)), m_output(output) {}

void CourseReader::Seek(Frames position)
{
    const SoundFormat& format = m_file.Format();
    m_position = std::clamp<Frames>(position, 0, format.Length);
    if (format.SampleRate != m_output.SampleRate)
        m_resampler.emplace(format.SampleRate, m_output.SampleRate, m_output.Channels);
}

CourseReader::Outcome CourseReader::Read(const Course& course, Frames count, std::vector<float>& samples)
{
    const Outcome outcome = ReadFile(course, count);

    const int channels = m_file.Format().Channels;
    // Without resampling the folded frames go straight into the caller's vector.
    std::vector<float>& folded = m_resampler ? m_folded : samples;
    folded.resize(m_fileSamples.size() / static_cast<size_t>(channels) * static_cast<size_t>(m_output.Channels));
    FoldDown(m_fileSamples, channels, folded, m_output.Channels);

    if (m_resampler) {
        samples.clear();
        m_resampler->Process(folded, samples);
        // No more input follows, so the resampler has to give up what it still holds.
        if (outcome != Outcome::More)
            m_resampler->Finish(samples);
    }
    return outcome;
}

CourseReader::Outcome CourseReader::ReadFile(const Course& course, Frames count)
{
    const SoundFormat& format = m_file.Format();
    m_fileSamples.clear();
    while (count > 0) {
        // With End 600, LoopStart 200 and a length of 1000, 300 frames from 500 are 500 to 600 and
        // then 200 to 400. From 700 the turn is at 1000.
        const Frames turn = m_position < course.End ? std::min(course.End, format.Length) : format.Length;
        const Frames stretch = std::min(count, turn - m_position);
        const size_t before = m_fileSamples.size();
        m_fileSamples.resize(before + static_cast<size_t>(stretch * format.Channels));
        if (!m_file.Seek(m_position) || !m_file.Read(std::span(m_fileSamples).subspan(before))) {
            // Stretches read before the failure are kept, and m_position stays at the one that
            // failed.
            m_fileSamples.resize(before);
            return Outcome::Unreadable;
        }
        m_position += stretch;
        count -= stretch;

        if (m_position == turn) {
            if (!course.LoopStart)
                return Outcome::Ended;
            // A loop start beyond the sound becomes 0, so that the next stretch is not empty.
            m_position = *course.LoopStart < format.Length ? *course.LoopStart : 0;
        }
    }
    return Outcome::More;
}

} // namespace kv
