/*
 * Shows the game's inner state on the screen for the developer keys. The readouts and the cell
 * flags draw once and return, so they are called anew in each tick. Dumping records, browsing
 * identities and plotting walkable cells instead hold on to control until a key or click, and then
 * restore what they drew over.
 */
#include "developer/inspectors.h"

#include "game/record_dump.h"
#include "ui/map_screen.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "world/names.h"

namespace brackmoor {
namespace {

constexpr Point readout_place = grid_cell(0, 23);
// Five values are drawn, so the last begins 160 to the right of the first.
constexpr int readout_spacing = 40;
constexpr int window_count_column = 22;
constexpr int window_count_row = 14;
constexpr int label_column = 36;
constexpr Point record_number_place{288, 0};
constexpr Rect margin_beside_clock{256, 112, 64, 8};

// The place in the list is the bit's number, so the order must follow the cell flags. Every label
// is four characters wide, to match the blank that erases it.
constexpr std::array<std::string_view, cell_flag_count> cell_flag_labels{
    "Crim", "Hide", "Mask", "PSpc", "CEnt", "Car ", "Bod ", "Bit0", "Bit1", "Bit2", "Walk", "DecA",
    "TCrs", "Drnk", "Junc", "Jexi", "TL 0", "TL 1", "RBlk", "Rl X", "TAli", "OTrn", "PCar", "????"};

} // namespace

void show_debug_readout(Ui& ui) {
    const World& world = ui.world;
    const std::array<int, 5> values{count_active_crimes(world), world.street_light_state.step,
                                    number_of(world.swat.phase), world.swat.arrived,
                                    world.paramedics.queue_count()};
    Point at = readout_place;
    // Each value is cut to 16 bits, as one hexadecimal word.
    for (const int value : values) {
        ui.driver.draw_hex_word(static_cast<u16>(value), at);
        at.x += readout_spacing;
    }
}

void show_window_count(Ui& ui) {
    ui.grid.print_plain_at(window_count_column, window_count_row,
                           ShortText().append_decimal(ui.windows.open_window_count()));
}

void show_cell_flags(Ui& ui) {
    const std::optional<Cell> cursor = get_map_cursor(ui.world);
    if (!cursor) {
        return;
    }
    // The bit's number picks the mask, the label and the row: bit 5 tests 32 and prints in row 5.
    // A clear flag prints blanks, which removes the label left by the cell shown before.
    for (int bit = 0; bit < cell_flag_count; ++bit) {
        const bool is_set = ui.world.map[*cursor].has(static_cast<CellFlag>(1U << bit));
        ui.grid.print_plain_at(label_column, bit, is_set ? cell_flag_labels[bit] : "    ");
    }
}

void wipe_right_margin(Ui& ui) {
    ui.driver.fill_window(margin_beside_clock, colours::black);
    redraw_orders_panel(ui);
}

void dump_records_at_cell(Ui& ui, Cell cell) {
    for (const MobileId id : all<MobileId>) {
        const Mobile& mobile = ui.world[id];
        // The map cursor is itself a mobile, so it is passed over. The cell was passed by value,
        // so the search keeps to it through every wait.
        if (id != map_cursor && mobile.position == cell && !mobile.has(MobileFlag::off_map)) {
            ui.driver.draw_hex_word(id.index, record_number_place);
            dump_record_words(ui.driver, mobile);
            ui.keyboard.wait_space_key();
        }
    }
    // Done even when nobody was found, which leaves the margin and the orders panel freshly drawn.
    wipe_right_margin(ui);
}

void dump_records_under_first_pedestrian(Ui& ui) {
    dump_records_at_cell(ui, ui.world[pedestrians[0]].position);
}

void browse_identities(Ui& ui) {
    for (const MobileId id : pedestrians) {
        const Mobile& person = ui.world[id];
        draw_face_in_panel(ui, id);
        print_status_line(ui, make_person_name(person.name_word, person.face_word));
        // Space goes on to the next person. Escape, or running out of people, leads to the officer
        // panel being put back.
        if (ui.keyboard.wait_for_key({Key::space, Key::escape}) == Key::escape) {
            break;
        }
    }
    show_officer_panel(ui);
}

void plot_map_flags(Ui& ui, CellFlags flags, Colour colour) {
    for (int number = 0; number < map_cell_count; ++number) {
        const Cell cell = nth_cell(number);
        if (ui.world.map[cell].has_any(flags)) {
            // One pixel stands for one cell, with the cell's column and row as its coordinates.
            ui.driver.plot_pixel({cell.x, cell.y}, colour);
        }
    }
}

void show_walkable_cells(Ui& ui) {
    // The map view goes off before the screen is cleared, because the loop below keeps running
    // game ticks while the plot is shown.
    disable_map_view(ui.world);
    clear_to_game_palette(ui);
    plot_map_flags(ui, CellFlag::walk, colours::cream);
    do {
        ui.ticks.run_game_tick();
    } while (!ui.pointer.check_confirm());
    // The click that ended the plot is used up, so that it does not also act on the restored map
    // screen.
    ui.pointer.consume_click();
    restore_map_screen(ui);
}

} // namespace brackmoor
