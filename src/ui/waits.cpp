/*
 * An order waits here by running the game itself: each pass gives the city one tick, then asks the
 * pointer for an answer, and a map click is a confirm that lands on a cell.
 */
#include "ui/waits.h"

#include "ui/status_line.h"
#include "ui/ui.h"

namespace brackmoor {

Answer wait_click_or_cancel(Ui& ui, std::optional<Text> prompt) {
    for (;;) {
        // Read before the tick, as a map return shows only as a change across it.
        const u16 returns = ui.map_screen_returns;
        ui.ticks.run_game_tick();
        if (prompt && ui.map_screen_returns != returns) {
            show_status_text(ui, *prompt);
        }
        if (ui.pointer.check_cancel()) {
            return Answer::cancel;
        }
        if (ui.pointer.check_confirm()) {
            return Answer::confirm;
        }
    }
}

std::optional<Cell> wait_for_map_click(Ui& ui, Text prompt) {
    while (wait_click_or_cancel(ui, prompt) == Answer::confirm) {
        if (const std::optional<Cell> cell = get_map_cursor(ui.world)) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace brackmoor
