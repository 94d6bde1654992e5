// Where a player finds things on the screen. The tests keep their own figures, so that they notice
// when the game's change.
#pragma once

#include "base/geometry.h"
#include "ui/hotspots.h"

namespace brackmoor::places {

inline constexpr Rect order_icons{192, 120, 128, 72};
/// The mini-map's pixel for the city's first cell.
inline constexpr Point mini_map_corner{196, 0};

// In the office.
inline constexpr Point notice_board{28, 21};
inline constexpr Point computer{90, 120};
inline constexpr Point status_screens{160, 80};
inline constexpr Point zone_map{260, 50};

inline constexpr ButtonGrid parade{{32, 136}, {32, 32}, 8};

constexpr Point middle_of_parade_face(int slot) {
    return parade.place_of(slot) + Point{parade.button_size.x / 2, parade.button_size.y / 2};
}

} // namespace brackmoor::places
