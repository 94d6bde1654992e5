/*
 * Renders the frame's sound up to each timer interrupt, then converts the whole to clamped 16-bit
 * samples.
 */
#include "pc/mixer.h"

#include "pc/interval_timer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace brackmoor::pc {

namespace {

constexpr host::FrameSound silence{};

i16 to_sample(float level) {
    return static_cast<i16>(std::clamp(level, -1.0F, 1.0F) * std::numeric_limits<i16>::max());
}

} // namespace

void Mixer::play_until(int timer_counts) {
    // Measured from the start of the frame, so rounding does not build up from piece to piece:
    // 9,944 of 19,888 counts is half the samples.
    const int end = timer_counts * host::samples_per_frame / timer_counts_per_frame;
    const int start = std::exchange(samples_played_, end);
    const auto piece = std::span(mix_).subspan(start, end - start);
    if (!speaker_.is_silent() || !opl2_.is_silent()) {
        speaker_.render(piece);
        audible_ = true;
    }
    opl2_.render(piece); // its clock runs on in silence
}

const host::FrameSound& Mixer::finish_frame() {
    play_until(timer_counts_per_frame);
    samples_played_ = 0;
    if (!std::exchange(audible_, false)) {
        return silence;
    }
    std::ranges::transform(mix_, sound_.begin(), to_sample);
    // Opl2 adds to what is there, so old sound would return.
    mix_.fill(0);
    return sound_;
}

} // namespace brackmoor::pc
