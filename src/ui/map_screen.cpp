/*
 * Puts the city map and its clock on the screen. `prepare_map_view` hands the driver the visible
 * tiles and then the mobiles that stand on them, and `refresh_map_view` has the result drawn. The
 * clock repaints only the parts marked as changed. The map and clock functions do nothing while
 * the view is off, except for scrolling, which makes no such test here.
 */
#include "ui/map_screen.h"

#include "ui/ui.h"
#include "world/names.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr int clock_row = 14;
constexpr int hours_column = 0;
constexpr int colon_column = 2;
constexpr int minutes_column = 3;
constexpr int weekday_column = 6;
constexpr int day_column = 11;
constexpr int month_column = 16;

/// None for a mobile that cannot be seen at all.
std::optional<SpriteCover> cover_of(const Mobile& mobile, CellFlags cell) {
    // Comes before the cell's flags are looked at, so such a mobile shows even on a cell that
    // hides the others.
    if (mobile.draw_mode == DrawMode::always) {
        return SpriteCover::whole;
    }
    if (mobile.draw_mode == DrawMode::hidden || cell.has(CellFlag::hide)) {
        return std::nullopt;
    }
    return cell.has(CellFlag::mask) ? SpriteCover::behind_block_mask : SpriteCover::whole;
}

// Packs the visible rows one after another without gaps, so the driver needs the width to tell
// them apart. The view must lie wholly on the map.
void set_view_tiles(DisplayDriver& driver, const CityMap& map, const MapView& view) {
    static_assert(MapView::columns_by_size.back() * MapView::rows == max_view_cells);
    std::array<u8, max_view_cells> blocks{};
    auto* end = blocks.begin();
    for (int row = 0; row < view.height(); ++row) {
        end = std::copy_n(&map.tiles[cell_number(view.origin + Cell{0, row})], view.width(), end);
    }
    driver.set_map_tiles({blocks.begin(), end}, view.width());
}

void print_clock_number(GridPrinter& grid, int column, int value) {
    grid.set_grid_cursor(column, clock_row);
    grid.print_two_digits(value);
}

} // namespace

void prepare_map_view(Ui& ui) {
    const MapView view = ui.world.map_view;
    if (!view.is_on()) {
        return;
    }
    // The tiles go first, as the mobiles are composed onto them.
    set_view_tiles(ui.driver, ui.world.map, view);
    for (const Mobile& mobile : ui.world.mobile_table) {
        if (!test_mobile_in_view(view, mobile)) {
            continue;
        }
        if (const auto cover = cover_of(mobile, ui.world.map[mobile.position])) {
            const Cell place = mobile.position - view.origin;
            // Cells are numbered within the view: at column 2, row 2 of a view 20 wide, the number
            // is 2 * 20 + 2 = 42.
            ui.driver.compose_map_cell(place.y * view.width() + place.x, mobile.frame, *cover);
        }
    }
}

void refresh_map_view(Ui& ui) {
    if (ui.world.map_view.is_on()) {
        ui.driver.draw_map_view();
    }
}

void scroll_view_by_keys(Ui& ui) {
    const auto& keys = ui.traits.scroll_keys;
    const auto* const key = std::find(keys.begin(), keys.end(), ui.keyboard.pressed_key());
    if (key != keys.end()) {
        // The key's place in the table is the heading, so the table must keep the order of
        // `Heading`.
        scroll_view(ui.world, static_cast<Heading>(key - keys.begin()));
    }
}

void draw_clock(Ui& ui) {
    GameClock& clock = ui.world.game_clock;
    // With the map off the marks are kept, so the changes are still painted when it comes back.
    if (!ui.world.map_view.is_on() || clock.dirty.empty()) {
        return;
    }
    GridPrinter& grid = ui.grid;
    // `print_clock_number` sets no style of its own.
    grid.set_grid_plain_style();
    if (clock.dirty.has(ClockPart::minutes)) {
        print_clock_number(grid, minutes_column, clock.minute);
    }
    if (clock.dirty.has(ClockPart::colon)) {
        grid.print_plain_at(colon_column, clock_row, ":");
    }
    if (clock.dirty.has(ClockPart::hours)) {
        print_clock_number(grid, hours_column, clock.hour);
    }
    if (clock.dirty.has(ClockPart::day)) {
        grid.print_plain_at(weekday_column, clock_row, get_weekday_short_name(clock.weekday));
        grid.print_grid_char(',');
        // Days count from 0, so both the number and its suffix take one more.
        print_clock_number(grid, day_column, clock.day + 1);
        grid.print_grid_text(get_ordinal_suffix(clock.day + 1));
    }
    if (clock.dirty.has(ClockPart::month)) {
        grid.print_plain_at(month_column, clock_row, get_month_short_name(clock.month));
    }
    // Cleared only after every marked part has been painted.
    clock.dirty = {};
}

// The palette goes first, so that the current street light step is applied on top of it.
void set_game_palette(Ui& ui) {
    ui.driver.set_game_palette();
    reapply_street_lights(ui);
}

void reapply_street_lights(Ui& ui) {
    ui.driver.set_street_light_step(ui.world.street_light_state.step);
}

void clear_to_game_palette(Ui& ui) {
    // The pointer stays disabled on return; a caller that wants it must enable it again.
    ui.pointer.disable_pointer();
    ui.driver.clear_screen();
    set_game_palette(ui);
}

} // namespace brackmoor
