/*
 * Watches for the end of a game and leaves it by exception. A confirmed F10 or a decided city
 * leads to a picture of the ending and then `GameOver`, while Alt+F10 throws `QuitToDos` at once.
 * Callers must be ready for either check not to return.
 */
#include "game/leaving.h"

#include "pc/machine.h"
#include "ui/map_screen.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "world/rating.h"

namespace brackmoor {
namespace {

/// Before a key can dismiss an ending.
constexpr int ending_retraces = 50;

[[noreturn]] void show_ending(Ui& ui, Ending ending) {
    ui.sound.stop_sound();
    ui.pointer.disable_pointer();
    ui.driver.unpack_picture(ending == Ending::good ? Picture::good_ending : Picture::bad_ending);
    ui.driver.show_picture(PaletteNumber::ending);
    // At 60 retraces a second, 50 of them hold the picture for about 0.8 seconds.
    ui.machine.wait_for_retraces(ending_retraces);
    ui.keyboard.wait_for_any_key();
    clear_to_game_palette(ui);
    throw GameOver{};
}

bool confirm_abort(Ui& ui) {
    const PointerLifted lifted(ui.pointer);
    ui.driver.save_status_line();
    print_status_line(ui, "Abort game? Y-Yes, N-No.");
    // Escape counts as no. After a yes the status line is not put back, since the picture of the
    // ending follows.
    if (ui.keyboard.wait_for_key({Key::y, Key::n, Key::escape}) == Key::y) {
        return true;
    }
    ui.driver.restore_status_line();
    ui.keyboard.clear_last_scan_code();
    return false;
}

} // namespace

void check_abort_key(Ui& ui) {
    if (key_of(ui.keyboard.last_scan_code()) != Key::f10) {
        return;
    }
    if (ui.keyboard.is_down(Key::alt)) {
        throw QuitToDos{};
    }
    if (confirm_abort(ui)) {
        show_ending(ui, Ending::bad);
    }
}

void check_game_end(Ui& ui) {
    if (const std::optional<Ending> ending = find_ending(ui.world)) {
        show_ending(ui, *ending);
    }
}

} // namespace brackmoor
