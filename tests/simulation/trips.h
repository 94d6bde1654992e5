// Counts the trips of one kind that end in time.
#pragma once

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <string_view>
#include <vector>

namespace brackmoor {

/// Five minutes of play.
inline constexpr int trip_limit = 18'000;

class Trips {
public:
    void add(int ticks) { ticks_.push_back(ticks); }
    std::size_t count() const { return ticks_.size(); }

    /// Also prints it, with the median time.
    double per_cent_made(std::string_view kind) {
        std::ranges::sort(ticks_);
        const auto made = std::ranges::upper_bound(ticks_, trip_limit) - ticks_.begin();
        const double per_cent = 100.0 * static_cast<double>(made) / static_cast<double>(count());
        std::cout << std::fixed << std::setprecision(2) << kind << ": " << per_cent << "% of "
                  << count() << " made, median " << ticks_.at(count() / 2) / 60 << " s\n";
        return per_cent;
    }

private:
    std::vector<int> ticks_;
};

} // namespace brackmoor
