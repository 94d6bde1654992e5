// Keeps frames a sixtieth of a second apart, whatever the monitor and the processor.
#pragma once

#include "host/host.h"

#include <chrono>

namespace brackmoor::host {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto frame_time = Clock::duration(std::chrono::seconds(1)) / frames_per_second;
    /// Oversleeping by less than this is made up for. Time lost to a longer stall stays lost.
    static constexpr auto most_made_up = 2 * frame_time;

    /// When the frame after the one that is finished `now` should begin.
    Clock::time_point next_frame(Clock::time_point now) {
        due_ += frame_time;
        if (now - due_ > most_made_up) {
            due_ = now;
        }
        return due_;
    }

private:
    Clock::time_point due_;
};

} // namespace brackmoor::host
