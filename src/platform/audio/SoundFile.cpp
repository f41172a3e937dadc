/*
 * Reads sound files through libsndfile and converts between seconds and frames. Open fills in the
 * format once from the file's header, and Seek and the two Read overloads then share the one read
 * position inside the libsndfile handle, which is closed with its owner.
 */
#include "platform/audio/SoundFile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace kv {

double SoundFormat::ToSeconds(Frames frames) const
{
    return SampleRate > 0 ? static_cast<double>(frames) / SampleRate : 0.0;
}

Frames SoundFormat::ToFrames(double seconds) const
{
    // Written this way round so that NaN gives 0 as well as negative times.
    if (!(seconds > 0))
        return 0;
    // Limiting before rounding keeps a huge time within the range of llround. The result may be
    // Length itself, one past the last frame.
    return std::llround(std::min(seconds * SampleRate, static_cast<double>(Length)));
}

std::optional<SoundFile> SoundFile::Open(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    SF_INFO info{};
    SoundFile file;
    file.m_file.reset(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file.m_file || info.frames <= 0)
        return std::nullopt;

    const int encoding = info.format & SF_FORMAT_SUBMASK;
    const auto bits = [encoding] {
        switch (encoding) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
            return 8;
        case SF_FORMAT_PCM_24:
            return 24;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
            return 32;
        case SF_FORMAT_DOUBLE:
            return 64;
        // Covers 16-bit PCM and also the encodings not listed, such as compressed ones.
        default:
            return 16;
        }
    };
    file.m_format = {.Length = info.frames,
                     .SampleRate = info.samplerate,
                     .Channels = info.channels,
                     .IsFloat = encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE,
                     .Bits = bits()};
    return file;
}

bool SoundFile::Seek(Frames position)
{
    return sf_seek(m_file.get(), position, SEEK_SET) == position;
}

bool SoundFile::Read(std::span<float> samples)
{
    // libsndfile counts single samples here, not frames, so the span must hold a whole number of
    // frames.
    return sf_read_float(m_file.get(), samples.data(), std::ssize(samples)) == std::ssize(samples);
}

bool SoundFile::Read(std::span<std::int16_t> samples)
{
    return sf_read_short(m_file.get(), samples.data(), std::ssize(samples)) == std::ssize(samples);
}

void SoundFile::Closer::operator()(sf_private_tag* file) const
{
    // unique_ptr does not call this for null, so a failed sf_open closes nothing.
    sf_close(file);
}

} // namespace kv
