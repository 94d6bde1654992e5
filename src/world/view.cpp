/*
 * Moves the player's window over the map and the cursor within it. Changes of size, following and
 * scrolling end in `set_origin`, which keeps the window inside the map.
 */
#include "world/view.h"

#include "world/world.h"

#include <algorithm>

namespace brackmoor {
namespace {

void set_origin(MapView& view, Cell origin) {
    // A view that is off has no width or height. Counting it as one cell keeps its origin on a
    // real cell.
    view.origin = {std::clamp(origin.x, 0, map_size - std::max(view.width(), 1)),
                   std::clamp(origin.y, 0, map_size - std::max(view.height(), 1))};
}

} // namespace

void set_map_view_size(World& world, ViewSize size) {
    world.map_view.size = size;
    set_origin(world.map_view, world.map_view.origin);
}

void enable_map_view(World& world) {
    set_map_view_size(world, ViewSize::full);
}

void disable_map_view(World& world) {
    set_map_view_size(world, ViewSize::off);
}

void centre_view_on_followed(World& world) {
    MapView& view = world.map_view;
    // In the full view of 20 x 7 the followed mobile lands in column 10 and row 3, counted from 0,
    // unless the map's edge stops the view.
    const Cell centred =
        world[view.followed_mobile].position - Cell{view.width() / 2, view.height() / 2};
    set_origin(view, view.follow_enabled ? centred : view.origin);
}

void scroll_view(World& world, Heading direction) {
    world.map_view.follow_enabled = false;
    set_origin(world.map_view, world.map_view.origin + step_of(direction));
}

std::optional<Cell> get_map_cursor(const World& world) {
    const Mobile& cursor = world[map_cursor];
    return cursor.has(MobileFlag::off_map) ? std::nullopt : std::optional(cursor.position);
}

void set_map_cursor(World& world, std::optional<Cell> cell) {
    Mobile& cursor = world[map_cursor];
    const bool on_map = cell && is_on_map(*cell);
    cursor.flags.assign(MobileFlag::off_map, !on_map);
    if (on_map) {
        cursor.position = *cell;
    }
}

} // namespace brackmoor
