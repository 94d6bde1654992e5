// Counts the trips of one kind that end in time.
#pragma once

#include "host/host.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <string_view>
#include <vector>

namespace brackmoor {

/// The game ticks once a frame.
inline constexpr int ticks_per_second = host::frames_per_second;
inline constexpr int ticks_per_minute = 60 * ticks_per_second;

/// Five minutes of play.
inline constexpr int trip_limit = 5 * ticks_per_minute;

class Trips {
public:
    void add(int ticks) { ticks_.insert(std::ranges::upper_bound(ticks_, ticks), ticks); }
    std::size_t count() const { return ticks_.size(); }
    int median() const { return ticks_.at(count() / 2); }
    int longest() const { return ticks_.at(count() - 1); }

    /// Also prints it, with the median time.
    double per_cent_made(std::string_view kind) const {
        const auto made = std::ranges::upper_bound(ticks_, trip_limit) - ticks_.begin();
        const double per_cent = 100.0 * static_cast<double>(made) / static_cast<double>(count());
        std::cout << std::fixed << std::setprecision(2) << kind << ": " << per_cent << "% of "
                  << count() << " made, median " << median() / ticks_per_second << " s\n";
        return per_cent;
    }

private:
    std::vector<int> ticks_; ///< shortest first
};

} // namespace brackmoor
