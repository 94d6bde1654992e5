// Names for the 16 x 16 images of the map. They are the same in every build; each display driver
// knows where its own files keep them.
#pragma once

#include "base/types.h"

namespace brackmoor {

/// The side of a sprite and of a map block, in pixels.
inline constexpr int tile_size = 16;
inline constexpr int map_block_count = 256;

inline constexpr int images_per_vehicle = 16;
inline constexpr int images_per_walker = 9;
inline constexpr int images_per_signal = 3;
inline constexpr int pedestrian_looks = 4;

/// Each name is the first image of a set; `Sprite::officer + 8` is that set's ninth.
enum class Sprite : u16 {
    civilian_car = 0, ///< 15 looks of 16 images, two of which are the service vehicles
    ambulance = 7 * images_per_vehicle,
    coroner_van = 12 * images_per_vehicle,
    police_car = 240, ///< 3 x 16 images: lights off, and the two phases of the flash
    swat_van = 288,
    officer = 304,         ///< 9 images: 4 north-south, 4 east-west, lying
    pedestrian = 313,      ///< 4 looks of 9 images
    drunk = 349,           ///< 9 images
    traffic_light = 358,   ///< 4 lane directions of 3 images
    train = 370,           ///< 4 images
    crossing_signal = 374, ///< 4 signals of 3 images
    road_block = 386,      ///< 3 images
    criminal_marker = 397, ///< 4 images; the zone screen's tile lies in the gap before them
    map_arrow = 401,       ///< 2 images
    map_cursor = 403,
};

inline constexpr int sprite_count = 404;

constexpr Sprite operator+(Sprite first, int images) {
    return nth_after(first, images);
}

} // namespace brackmoor
