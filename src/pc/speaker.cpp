#include "pc/speaker.h"

#include "pc/interval_timer.h"

#include <algorithm>

namespace brackmoor::pc {

namespace {

constexpr float loudness = 0.12F;
constexpr int fade_samples = host::samples_per_second / 1000;
/// How much of the way to the wave the cone moves in a sample: it rolls off above about 6 kHz.
constexpr float cone_agility = 0.55F;

/// What must be added to a rising edge at phase 0 to round it over the two samples beside it.
/// Without it, every edge snaps to the sample grid and the tone gains a metallic ring.
float edge_rounding(float phase, float step) {
    if (phase < step) {
        const float rest = 1 - phase / step;
        return -rest * rest;
    }
    if (phase > 1 - step) {
        const float rest = 1 - (1 - phase) / step;
        return rest * rest;
    }
    return 0;
}

float square_wave(float phase, float step) {
    const bool high = phase < 0.5F;
    const float since_fall = high ? phase + 0.5F : phase - 0.5F;
    return (high ? 1.0F : -1.0F) + edge_rounding(phase, step) - edge_rounding(since_fall, step);
}

} // namespace

void Speaker::render(std::span<float> mix) {
    constexpr float counts_per_sample = float{timer_counts_per_second} / host::samples_per_second;
    // At half the sample rate the rounded edges cancel out, as befits a tone beyond hearing.
    const float step =
        std::min(counts_per_sample / static_cast<float>(timer_period(divisor_)), 0.5F);

    for (float& sample : mix) {
        if (is_silent()) {
            phase_ = cone_ = 0;
            return;
        }
        fade_ = std::min(fade_ + (gate_open_ ? 1 : -1), fade_samples);
        cone_ += cone_agility * (square_wave(phase_, step) - cone_);
        sample += loudness * cone_ * static_cast<float>(fade_) / fade_samples;
        phase_ += step;
        if (phase_ >= 1) {
            phase_ -= 1;
        }
    }
}

} // namespace brackmoor::pc
