// The fixed places of the railway, which both the trains and their passengers go by.
#pragma once

#include "world/cell.h"
#include "world/ids.h"

namespace brackmoor {

/// One of the two tracks, with its train and the platforms beside it.
struct Track {
    MobileBlock train; ///< north to south; the first of them carries the train's state
    int column;
    Heading platform_side;

    constexpr int platform_column() const { return column + step_of(platform_side).x; }
};

inline constexpr Track west_track{train_a, 54, Heading::west};
inline constexpr Track east_track{train_b, 55, Heading::east};

/// Where a train's northernmost car stops. The first and the last are the termini.
inline constexpr std::array<u8, 4> station_rows{0, 46, 76, 109};

} // namespace brackmoor
