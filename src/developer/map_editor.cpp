/*
 * Turns one key press at a time into a change to the running map: a flag key toggles its flag in
 * the cell under the pointer, and Tab, once confirmed, writes the map in memory to disk. Nothing
 * is kept between calls, and toggles reach the file only through a save.
 */
#include "developer/map_editor.h"

#include "files/file.h"
#include "pc/machine.h"
#include "ui/ui.h"

namespace brackmoor {
namespace {

constexpr Cell nowhere{-1, -1};

std::optional<CellFlag> flag_toggled_by(Key key) {
    if (key >= Key::digit_1 && key <= Key::backspace) {
        // The distance from the 1 key is the shift: 1 gives pspc itself, and the key three places
        // on gives pspc << 3. This needs the keys numbered in row order.
        const int place_in_row = number_of(key) - number_of(Key::digit_1);
        return static_cast<CellFlag>(number_of(CellFlag::pspc) << place_in_row);
    }
    switch (key) {
    case Key::h:
        return CellFlag::hide;
    case Key::m:
        return CellFlag::mask;
    case Key::y:
        return CellFlag::rlx;
    default:
        return std::nullopt;
    }
}

/// With the pointer off the map, every key but Y opens the fault box.
void toggle_under_cursor(Ui& ui, CellFlag flag) {
    ui.keyboard.clear_last_scan_code();
    if (const std::optional<Cell> cursor = get_map_cursor(ui.world)) {
        ui.world.map[*cursor].toggle(flag);
    } else if (flag != CellFlag::rlx) {
        Calc_Map_Ptr(ui.events, nowhere, map_cursor);
    }
}

bool confirm_save(Ui& ui) {
    ui.grid.print_plain_at(0, 0, "Save map? (Y/N)");
    for (;;) {
        const char answer = ui.keyboard.wait_key_char();
        if (answer == 'Y' || answer == 'N' || answer == escape_char) {
            return answer == 'Y';
        }
    }
}

/// As it stands, with every person, vehicle and light that is marked on it.
void save_map(Ui& ui) {
    // The four trailing spaces bring the text to 15 characters, the length of the question, so
    // that none of it is left showing.
    ui.grid.print_plain_at(0, 0, "Saving.....    ");
    try {
        write_file(ui.machine.dos(), "calvry.map", store_map(ui.world.map));
    } catch (const pc::DosError&) {
        ui.grid.print_plain_at(0, 0, "Save error!");
        ui.grid.print_plain_at(0, 1, "Press SPACE to continue..");
        ui.keyboard.wait_space_key();
    }
}

} // namespace

void handle_map_editor_keys(Ui& ui) {
    const std::optional<Key> key = ui.keyboard.pressed_key();
    if (!key) {
        return;
    }
    if (const std::optional<CellFlag> flag = flag_toggled_by(*key)) {
        toggle_under_cursor(ui, *flag);
    } else if (key == Key::tab && confirm_save(ui)) {
        save_map(ui);
    }
}

} // namespace brackmoor
