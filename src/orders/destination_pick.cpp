#include "orders/destination_pick.h"

#include "police/roster.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "video/picture_layout.h"
#include "world/buildings.h"
#include "world/names.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr Point mini_map_place{192, 0};
/// A pixel for each cell.
constexpr Rect mini_map_cells = rect_at(mini_map_place + mini_map_margin, {map_size, map_size});

constexpr Sprite arrow_pointing_right = Sprite::map_arrow;
constexpr Sprite arrow_pointing_left = Sprite::map_arrow + 1;
constexpr int arrow_tip_row = 3;

/// Points at the building of the selected officer's crime, from the side that has room.
void draw_crime_location_marker(Ui& ui) {
    const std::optional<CrimeId> crime = get_selected_officer(ui.world).crime;
    if (!crime) {
        return;
    }
    const BuildingRegion& building = get_building_region(ui.world[*crime].building);
    const int left = mini_map_cells.left + building.corner.x;
    int y = std::max(0, building.corner.y - arrow_tip_row);
    if (y >= map_size - tile_size / 2) {
        y -= tile_size / 2;
    }
    if (building.corner.x < map_size / 2) {
        ui.driver.draw_sprite16(arrow_pointing_left, {left + building.width, y});
    } else {
        ui.driver.draw_sprite16(arrow_pointing_right, {left - tile_size, y});
    }
}

void open_mini_map(Ui& ui) {
    const PointerLifted lifted(ui.pointer);
    set_map_view_size(ui.world, ViewSize::narrow);
    ui.driver.draw_mini_map(mini_map_place);
    draw_crime_location_marker(ui);
}

void close_mini_map(Ui& ui) {
    ui.pointer.hide_pointer(); // it lies where the map is about to be
    ui.driver.clear_caption_strip();
    enable_map_view(ui.world);
}

void show_building_under_pointer(Ui& ui) {
    const Point offset = ui.pointer.position() - mini_map_cells.top_left();
    const std::optional<BuildingId> building = find_building({offset.x, offset.y});
    if (building == ui.world.picked_building) {
        return;
    }
    ui.world.picked_building = building;
    if (building) {
        print_status_line(ui, get_building_name(*building));
    } else {
        blank_status_line(ui);
    }
}

void pick_destination(Ui& ui) {
    for (;;) {
        // On the first pass, and again if a trial has taken the screen in the last tick.
        if (ui.world.map_view.size != ViewSize::narrow) {
            open_mini_map(ui);
            blank_status_line(ui);
            ui.world.picked_building.reset(); // its name is shown again
        }
        ui.ticks.run_game_tick();
        show_building_under_pointer(ui);
        if (ui.pointer.check_confirm() && ui.world.picked_building) {
            return;
        }
        if (ui.pointer.check_cancel()) {
            blank_status_line(ui);
            return;
        }
    }
}

} // namespace

void order_pick_destination(Ui& ui) {
    pick_destination(ui);
    close_mini_map(ui);
    // An arrow beside the southernmost buildings reaches down into the icons.
    redraw_orders_panel(ui);
}

} // namespace brackmoor
