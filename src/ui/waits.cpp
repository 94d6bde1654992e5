#include "ui/waits.h"

#include "ui/ui.h"

namespace brackmoor {

Answer wait_click_or_cancel(Ui& ui) {
    for (;;) {
        ui.ticks.run_game_tick();
        if (ui.pointer.check_cancel()) {
            return Answer::cancel;
        }
        if (ui.pointer.check_confirm()) {
            return Answer::confirm;
        }
    }
}

std::optional<Cell> wait_for_map_click(Ui& ui) {
    while (wait_click_or_cancel(ui) == Answer::confirm) {
        if (const std::optional<Cell> cell = get_map_cursor(ui.world)) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace brackmoor
