// Keeps an audio device's queue short but never empty.
//
// The device's clock and ours drift apart, so each frame of sound is stretched or squeezed by a few
// samples, too few to hear, to hold the queue at its length.
#pragma once

#include "host/host.h"

#include <vector>

namespace brackmoor::host {

class SoundPacer {
public:
    /// What should still be queued when a frame arrives: enough to cover a late one.
    static constexpr int cushion = samples_per_second * 30 / 1000;
    /// A frame that would have to wait behind more than this is dropped.
    static constexpr int longest_queue = samples_per_second * 60 / 1000;

    /// What to queue for `sound`, given the samples still `queued`. Valid until the next call.
    std::span<const i16> fit(const FrameSound& sound, int queued);

private:
    void append_stretched(const FrameSound& sound, int length);

    float average_queued_ = cushion;
    std::vector<i16> samples_;
};

} // namespace brackmoor::host
