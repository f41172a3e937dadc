#pragma once

#include "platform/audio/AudioOutput.h"

#include <memory>

namespace kv {

class PortAudioLibrary;

/// The real sound system. It leaves the hardware alone until the first sound is played, so it costs
/// nothing at start-up. GUI thread only.
class PortAudioOutput final : public AudioOutput {
public:
    Opened Open(const QString& device, OutputFormat wanted) override;

private:
    std::shared_ptr<PortAudioLibrary> m_library; ///< Shared with the open streams.
};

} // namespace kv
