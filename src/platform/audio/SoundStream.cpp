/*
 * Three threads share the work: the GUI thread changes m_orders, the disk thread turns them into
 * blocks in m_queue, and the audio thread copies the blocks out in Render and publishes how far it
 * has come. Take numbers tie these together. A published position counts only while its take is
 * the one last ordered; until then the getters answer with the place that was ordered.
 */
#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace kv {
namespace {

constexpr int kBlocksPerSecond = 200;
constexpr int kQueuedBlocks = 100;
constexpr int kBlocksBeforeStart = 30;
/// The audio thread may not wake anyone, so the disk thread looks for free slots this often.
constexpr std::chrono::milliseconds kRefillInterval(5);

// Render stores such values, and a hidden lock there could hold up the audio thread.
static_assert(std::atomic<Frames>::is_always_lock_free);

} // namespace

SoundStream::SoundStream(SoundFile file, OutputFormat output, double latency, Frames position, const Course& course)
    : m_blockFrames(std::max(1, file.Format().SampleRate / kBlocksPerSecond)),
      m_playOutSamples(static_cast<size_t>(latency * output.SampleRate * output.Channels)),
      m_queue(kQueuedBlocks), m_orders{.Start = position, .Way = course}, m_reader(std::move(file), output)
{
    // The queue allows one writer, so these blocks must be in before the disk thread starts. They
    // give it a lead of about 150 ms.
    for (int block = 0; block < kBlocksBeforeStart; ++block)
        QueueBlock(m_orders);
    m_diskThread = std::jthread([this](const std::stop_token& stop) { ReadAhead(stop); });
}

void SoundStream::Seek(Frames position)
{
    const std::scoped_lock lock(m_mutex);
    m_orders.Start = position;
    // From this store on, Render drops the blocks of the old take without waiting for the disk
    // thread.
    m_take = ++m_orders.Take;
    m_ordersChanged.notify_one();
}

void SoundStream::SetCourse(const Course& course)
{
    // No lock is needed to read m_orders here, because this same thread is its sole writer.
    const Course before = m_orders.Way;
    if (course == before)
        return;
    {
        const std::scoped_lock lock(m_mutex);
        m_orders.Way = course;
    }
    // What is already queued stays right unless the old or the new course turns within it.
    const Frames position = Position();
    // At 44100 Hz a block is 220 frames, so a turn less than 22220 frames ahead may already be
    // queued in its old form. Seeking to the current position has it read again.
    if (position + (kQueuedBlocks + 1) * m_blockFrames >= std::min(before.End, course.End))
        Seek(position);
}

Frames SoundStream::Position() const
{
    return m_givenTake == m_orders.Take ? m_givenPosition.load() : m_orders.Start;
}

Frames SoundStream::HeardPosition() const
{
    return m_heardTake == m_orders.Take ? m_heardPosition.load() : m_orders.Start;
}

SoundStream::Outcome SoundStream::Progress() const
{
    return m_heardTake == m_orders.Take ? m_heardOutcome.load() : Outcome::More;
}

void SoundStream::Render(std::span<float> interleaved) noexcept
{
    const size_t wanted = interleaved.size();
    while (const Block* block = m_queue.Front()) {
        if (block->Take == m_take) {
            // If blocks hold 480 samples and the device wants 1024, two blocks are used up and 64
            // samples come from a third, which stays at the front with m_samplesTaken at 64.
            const size_t count = std::min(interleaved.size(), block->Samples.size() - m_samplesTaken);
            std::ranges::copy(std::span(block->Samples).subspan(m_samplesTaken, count), interleaved.begin());
            interleaved = interleaved.subspan(count);
            m_samplesTaken += count;
            if (m_samplesTaken < block->Samples.size())
                break;

            // The last block stays in the queue while the device plays out.
            const bool isLast = block->Result != Outcome::More;
            // Later calls find the same block used up and add their whole length, until the
            // silence exceeds what the device still had to play.
            m_silenceAfterEnd += isLast ? interleaved.size() : 0;
            m_heardOutcome = m_silenceAfterEnd > m_playOutSamples ? block->Result : Outcome::More;
            // The position must be stored before its take: a GUI thread that sees the new take
            // then also sees a position belonging to it.
            m_givenPosition = block->NextPosition;
            m_givenTake = block->Take;
            if (count > 0)
                Remember({block->Take, block->NextPosition, m_samplesGiven + wanted - interleaved.size()});
            if (isLast)
                break;
        }
        m_queue.Pop();
        m_samplesTaken = 0;
        m_silenceAfterEnd = 0;
    }
    // Whatever the queue could not supply becomes silence, also when the disk thread has fallen
    // behind.
    std::ranges::fill(interleaved, 0.0f);
    m_samplesGiven += wanted;
    PublishHeard();
}

void SoundStream::Remember(const Given& given) noexcept
{
    m_given[m_givenCount++ % m_given.size()] = given;
}

// The device is playing the latest block that it had taken one latency ago, or, with a latency beyond the ring, the
// oldest block remembered.
void SoundStream::PublishHeard() noexcept
{
    if (m_samplesGiven < m_playOutSamples)
        return;
    const size_t heard = m_samplesGiven - m_playOutSamples;
    const bool wrapped = m_givenCount > m_given.size();
    const size_t oldest = wrapped ? m_givenCount - m_given.size() : 0;
    // Goes from the newest block back. With 20000 samples given and 9600 still to play out, 10400
    // have been heard, so a block ending at 10080 is chosen over one ending at 10560.
    for (size_t index = m_givenCount; index > oldest; --index) {
        const Given& given = m_given[(index - 1) % m_given.size()];
        if (given.SamplesSoFar <= heard || (wrapped && index - 1 == oldest)) {
            m_heardPosition = given.NextPosition;
            m_heardTake = given.Take;
            return;
        }
    }
}

void SoundStream::ReadAhead(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        const Orders orders = m_orders;
        // Reading happens unlocked, so that a seek on the GUI thread never waits for the disk.
        lock.unlock();
        const bool queued = QueueBlock(orders);
        lock.lock();
        // Comparing with the copied take catches a seek made during the read, whose notification
        // nobody was waiting for.
        if (!queued)
            m_ordersChanged.wait_for(lock, stop, kRefillInterval, [&] { return m_orders.Take != orders.Take; });
    }
}

bool SoundStream::QueueBlock(const Orders& orders)
{
    // m_readTake starts at 0 and takes at 1, so the first call seeks too. If the queue is full
    // after a seek, the next try goes on without seeking again.
    if (m_readTake != orders.Take) {
        m_reader.Seek(orders.Start);
        m_readTake = orders.Take;
        m_readToEnd = false;
    }
    Block* block = m_readToEnd ? nullptr : m_queue.Back();
    if (!block)
        return false;

    block->Take = orders.Take;
    block->Result = m_reader.Read(orders.Way, m_blockFrames, block->Samples);
    block->NextPosition = m_reader.Position();
    m_readToEnd = block->Result != Outcome::More;
    // Must come last, as it hands the slot over to the audio thread.
    m_queue.Push();
    return true;
}

} // namespace kv
