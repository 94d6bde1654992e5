/*
 * Writes the bottom row through the text grid, or clears it through the driver, with the pointer
 * lifted meanwhile. The padded texts all go through `print_status_line`.
 */
#include "ui/status_line.h"

#include "ui/ui.h"
#include "world/random.h"

namespace brackmoor {
namespace {

constexpr int status_row = grid_rows - 1;

} // namespace

void print_status_line(Ui& ui, std::string_view text, std::string_view more) {
    const PointerLifted lifted(ui.pointer);
    ui.grid.print_plain_at(0, status_row, text);
    ui.grid.print_grid_text(more);

    const GridTextState end = ui.grid.grid_text_state();
    // At column 0 the padding would be a whole row of blanks, so it is skipped.
    if (end.column != 0) {
        ui.grid.print_grid_repeat(' ', grid_columns - end.column);
        // The blanks moved the cursor, so it is put back behind the text.
        ui.grid.set_grid_cursor(end.column, end.row);
    }
}

void show_status_text(Ui& ui, Text text) {
    print_status_line(ui, ui.texts.get_language_text(text));
}

void show_status_text_unpadded(Ui& ui, Text text) {
    const PointerLifted lifted(ui.pointer);
    ui.grid.print_plain_at(0, status_row, ui.texts.get_language_text(text));
}

void show_random_status_text(Ui& ui, Text first) {
    show_status_text(ui, pick_one_of_four(ui.world, first));
}

void blank_status_line(Ui& ui) {
    const PointerLifted lifted(ui.pointer);
    ui.driver.clear_status_line();
}

} // namespace brackmoor
