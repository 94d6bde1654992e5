// Channel 0 of the interval timer, which raises the timer interrupt. Channel 2 is the Speaker.
#pragma once

#include "host/host.h"

namespace brackmoor::pc {

inline constexpr int timer_counts_per_second = 1'193'280;
inline constexpr int timer_counts_per_frame = timer_counts_per_second / host::frames_per_second;
static_assert(timer_counts_per_second % host::frames_per_second == 0);

/// The counts in one period of a timer channel; a divisor of 0 stands for 65,536.
constexpr int timer_period(u16 divisor) {
    return divisor == 0 ? 0x10000 : divisor;
}

class IntervalTimer {
public:
    /// Starts a new period at once.
    void set_divisor(u16 divisor) { counts_left_ = period_ = timer_period(divisor); }

    /// Runs through one frame, calling `interrupt(counts into the frame)` at each period's end.
    template <typename Interrupt>
    void run_frame(Interrupt interrupt) {
        int now = 0;
        while (now + counts_left_ <= timer_counts_per_frame) {
            now += counts_left_;
            counts_left_ = period_;
            interrupt(now);
        }
        counts_left_ -= timer_counts_per_frame - now;
    }

private:
    int period_ = timer_period(0);
    int counts_left_ = period_;
};

} // namespace brackmoor::pc
