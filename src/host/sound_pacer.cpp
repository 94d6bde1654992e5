#include "host/sound_pacer.h"

#include <algorithm>

namespace brackmoor::host {

namespace {

/// The device takes its samples in gulps, so the queue is judged by its average over many frames.
constexpr float frames_averaged = 32;
/// A frame gains one sample for every so many that the queue is short.
constexpr float shortfall_per_sample = 64;
constexpr int most_stretch = samples_per_frame / 100;

} // namespace

std::span<const i16> SoundPacer::fit(const FrameSound& sound, int queued) {
    samples_.clear();
    if (queued > longest_queue) {
        return samples_;
    }
    if (queued == 0) {
        // The gap has happened already; one long enough to rebuild the cushion prevents more.
        samples_.resize(cushion);
        queued = cushion;
    }
    average_queued_ += (static_cast<float>(queued) - average_queued_) / frames_averaged;
    const auto stretch = static_cast<int>((cushion - average_queued_) / shortfall_per_sample);
    append_stretched(sound, samples_per_frame + std::clamp(stretch, -most_stretch, most_stretch));
    return samples_;
}

void SoundPacer::append_stretched(const FrameSound& sound, int length) {
    // The first and last samples stay as they are, so frames still join without a click.
    constexpr int last = samples_per_frame - 1;
    const int steps = length - 1;
    for (int step = 0; step <= steps; ++step) {
        const int index = step * last / steps;
        const int rise = sound[std::min(index + 1, last)] - sound[index];
        samples_.push_back(static_cast<i16>(sound[index] + rise * (step * last % steps) / steps));
    }
}

} // namespace brackmoor::host
