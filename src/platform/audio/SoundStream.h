#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/audio/CourseReader.h"
#include "platform/audio/SlotQueue.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace kv {

/// Streams a sound from disk to the audio thread. A disk thread does all the work, half a second
/// ahead and round the loop, so the audio thread only copies finished blocks.
///
/// Every seek starts a new numbered take; the audio thread skips the blocks of earlier takes.
class SoundStream final : public AudioSource {
public:
    using Outcome = CourseReader::Outcome;

    /// `latency`: how many seconds the device needs to play out what it has been given.
    SoundStream(SoundFile file, OutputFormat output, double latency, Frames position, const Course& course);

    // GUI thread.
    void Seek(Frames position);
    void SetCourse(const Course& course);
    /// Where the sound goes on from: the end of what the device has been given.
    Frames Position() const;
    /// What is coming out of the device now, to within a block; behind `Position` by the device's latency.
    Frames HeardPosition() const;
    /// `More` until the last sample has been heard.
    Outcome Progress() const;

    // Audio thread.
    void Render(std::span<float> interleaved) noexcept override;

private:
    struct Orders {
        unsigned Take = 1;
        Frames Start = 0;
        Course Way;
    };
    struct Block {
        unsigned Take = 0;
        Frames NextPosition = 0;
        Outcome Result = Outcome::More;
        std::vector<float> Samples;
    };
    /// A block that the device has been given: its take, where it ends in the sound, and how many samples the
    /// device had been given in all when it had taken the block.
    struct Given {
        unsigned Take = 0;
        Frames NextPosition = 0;
        size_t SamplesSoFar = 0;
    };

    void ReadAhead(const std::stop_token& stop);
    bool QueueBlock(const Orders& orders);
    void Remember(const Given& given) noexcept;
    void PublishHeard() noexcept;

    const Frames m_blockFrames;
    const size_t m_playOutSamples;
    SlotQueue<Block> m_queue;

    // Written by the GUI thread (m_orders under m_mutex, which the audio thread never takes).
    std::mutex m_mutex;
    std::condition_variable_any m_ordersChanged;
    Orders m_orders;
    std::atomic<unsigned> m_take = 1;

    // Written by the audio thread; the position and the outcome belong to the take in m_givenTake, the heard
    // position to the take in m_heardTake.
    std::atomic<unsigned> m_givenTake = 0;
    std::atomic<Frames> m_givenPosition = 0;
    std::atomic<Outcome> m_heardOutcome = Outcome::More;
    std::atomic<unsigned> m_heardTake = 0;
    std::atomic<Frames> m_heardPosition = 0;

    // Owned by the audio thread.
    size_t m_samplesTaken = 0;
    size_t m_silenceAfterEnd = 0;
    size_t m_samplesGiven = 0;
    /// The latest blocks given, in a ring; enough of them to cover the latency of any device.
    std::array<Given, 512> m_given;
    size_t m_givenCount = 0;

    // Owned by the disk thread, which is declared last so that it is joined first.
    CourseReader m_reader;
    unsigned m_readTake = 0;
    bool m_readToEnd = false;
    std::jthread m_diskThread;
};

} // namespace kv
