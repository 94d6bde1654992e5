// Which part of the city the player sees.
#pragma once

#include "world/mobile.h"

namespace brackmoor {

struct World;

enum class ViewSize : u8 {
    off,    ///< a full screen covers the map
    narrow, ///< beside the mini-map
    full,
};

struct MapView {
    static constexpr std::array columns_by_size{0, 12, 20};
    static constexpr int rows = 7;

    Cell origin;
    ViewSize size = ViewSize::off;
    MobileId followed_mobile;
    bool follow_enabled = false;

    constexpr bool is_on() const { return size != ViewSize::off; }
    constexpr int width() const { return columns_by_size[number_of(size)]; }
    constexpr int height() const { return is_on() ? rows : 0; }

    friend constexpr bool operator==(const MapView&, const MapView&) = default;
};

// Each of these leaves the whole view on the map.

void set_map_view_size(World& world, ViewSize size);
void enable_map_view(World& world);
void disable_map_view(World& world);
void centre_view_on_followed(World& world);
/// Moves the view by one cell and stops following.
void scroll_view(World& world, Heading direction);

constexpr bool test_mobile_in_view(const MapView& view, const Mobile& mobile) {
    const Cell place = mobile.position - view.origin;
    return place.x >= 0 && place.x < view.width() && place.y >= 0 && place.y < view.height() &&
           !mobile.has(MobileFlag::off_map);
}

/// The cell under the pointer; none while the pointer is not over the map.
std::optional<Cell> get_map_cursor(const World& world);
void set_map_cursor(World& world, std::optional<Cell> cell);

} // namespace brackmoor
