// Measures of recorded sound.
#pragma once

#include "host/host.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace brackmoor {

using Samples = std::span<const i16>;

/// The samples from one time to another, in seconds.
inline Samples between(Samples samples, double from, double to) {
    const auto at = [](double time) { return static_cast<int>(time * host::samples_per_second); };
    return samples.first(at(to)).subspan(at(from));
}

inline int peak_of(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, +highest);
}

/// The time of the last sample that is not 0.
inline double seconds_sounding(Samples samples) {
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](i16 s) { return s != 0; });
    return static_cast<double>(samples.rend() - last) / host::samples_per_second;
}

/// The frequency of a plain tone, from its rises through 0. A rise counts only after a fall to
/// an eighth of the peak, so that the ripples of a sound's first moments do not.
inline double pitch_of(Samples samples) {
    const int trough = -peak_of(samples) / 8;
    std::vector<double> rises;
    bool fallen = false;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        fallen = fallen || samples[i] < trough;
        if (fallen && samples[i - 1] < 0 && samples[i] >= 0) {
            fallen = false;
            rises.push_back(static_cast<double>(i) -
                            1.0 * samples[i] / (samples[i] - samples[i - 1]));
        }
    }
    if (rises.size() < 2) {
        return 0;
    }
    return static_cast<double>(rises.size() - 1) * host::samples_per_second /
           (rises.back() - rises.front());
}

/// The amplitude of one frequency.
inline double strength_at(Samples samples, double hertz) {
    constexpr double turn = 2 * std::numbers::pi;
    const auto count = static_cast<double>(samples.size());
    std::complex<double> sum;
    double time = 0;
    for (const i16 sample : samples) {
        const double window = 1 - std::cos(turn * time / count);
        sum += sample * window * std::polar(1.0, turn * hertz * time / host::samples_per_second);
        ++time;
    }
    return 2 * std::abs(sum) / count;
}

inline double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

} // namespace brackmoor
