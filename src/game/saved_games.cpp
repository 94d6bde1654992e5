/*
 * Runs saving and loading inside a text window over the map. Both go through
 * `run_in_progress_window`, which stops the clock, calls the work through a member pointer, shows
 * any failure, waits for the player and starts the city again. A load reads the file twice: first
 * as a trial that leaves the current game alone, then for good. A failure in the trial lets the
 * old game go on, but one while reading the second time ends in `force_abort`.
 */
#include "game/saved_games.h"

#include "files/error_texts.h"
#include "files/file.h"
#include "pc/machine.h"
#include "saves/save_file.h"
#include "ui/map_screen.h"
#include "ui/officer_panel.h"
#include "ui/text_window.h"
#include "ui/ui.h"

namespace brackmoor {
namespace {

constexpr Point heading_place{0, 6};

/// Each on a new line. The cursor stays on the last, since the window has no line to spare.
void print_lines(TextWindow& window, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        window.print_window_newline();
        window.print_window_centred(line);
    }
}

void show_dos_error(TextWindow& window, pc::DosError error) {
    window.print_window_newline();
    window.print_window_text(describe_dos_error(error.code));
    window.print_window_newline();
}

// Callers must deal with `other_version` first, or it would be described as bad data.
std::string_view describe(SaveFault fault) {
    return fault == SaveFault::corrupted ? "The saved game is corrupted."
                                         : "The saved game contains bad data.";
}

void show_other_version(TextWindow& window) {
    window.clear_window();
    window.print_window_centred("The saved game was saved with a different");
    print_lines(window, {"version of Brackmoor."});
}

void show_refusal(TextWindow& window, SaveFault fault) {
    if (fault == SaveFault::other_version) {
        show_other_version(window);
    } else {
        window.print_window_centred(describe(fault));
    }
    print_lines(window, {"The game will continue in the position before",
                         "attempting to load a saved game."});
}

void show_fatal_refusal(TextWindow& window, SaveFault fault) {
    if (fault == SaveFault::other_version) {
        show_other_version(window);
    } else {
        window.print_window_text(describe(fault));
    }
}

[[noreturn]] void force_abort(Ui& ui, TextWindow& window) {
    print_lines(window, {"Because the saved game data is bad,",
                         "the current game must now be aborted.", "Press the F10 key to abort."});
    // Only an exception from `check_abort_key` ends this loop; a no to its question brings the
    // player back here. The exception also leaves `run_in_progress_window`, so its prompt and its
    // restart of the clock are skipped.
    for (;;) {
        ui.driver.wait_vertical_retrace();
        ui.ticks.check_abort_key();
    }
}

void show_continue_prompt(Ui& ui, TextWindow& window) {
    print_lines(window,
                {"Press the Space bar or the left mouse button to", "continue with the game."});
    // The pointer is updated before the first test, so that the test does not work on its state
    // from before the window.
    do {
        ui.driver.wait_vertical_retrace();
        ui.pointer.update_pointer();
    } while (!ui.pointer.check_confirm());
}

/// The click that ordered the load has already cut off any siren of the game before.
void resume_game(Ui& ui, const SavedGame& game) {
    // This comes first because the steps below draw from the restored world.
    restore_game(ui, game);
    disable_map_view(ui.world); // so that the panel is drawn as after a full screen
    show_officer_panel(ui);
    mark_clock_dirty(ui.world.game_clock);
    draw_clock(ui);
    // A tick tells the driver only of a step that `update_street_lights` returns, so the lights of
    // the loaded game are set here.
    reapply_street_lights(ui);
}

} // namespace

void SavedGames::save_game() {
    run_in_progress_window("Saving game  ", &SavedGames::write_save_file);
}

void SavedGames::load_game() {
    run_in_progress_window("Loading game  ", &SavedGames::load_save_file);
}

/// The slot's digit takes the place of the heading's last space, so that it is centred with it.
void SavedGames::run_in_progress_window(std::string_view heading, Work work) {
    stop_clock(ui_.world.game_clock);
    disable_map_view(ui_.world);
    ui_.pointer.hide_pointer();

    TextWindow window(ui_.windows, map_view_area, ui_.traits.report_colours);
    window.set_window_cursor(heading_place);
    window.print_window_centred(heading);
    window.backspace_window_cursor();
    window.print_window_char(digit_of_slot(save_slot_));
    window.print_window_newline();
    // A failure is told in the window and then meets the same prompt as a success. `GameOver` and
    // `QuitToDos`, thrown out of a load that has to be aborted, are not caught here.
    try {
        (this->*work)(window);
    } catch (const pc::DosError& error) {
        show_dos_error(window, error);
    } catch (const SaveRefused& refused) {
        show_refusal(window, refused.fault);
    }
    show_continue_prompt(ui_, window);

    // `capture_game` runs while the map view is off and the clock stopped, so both are switched on
    // here after a load as well as after a save.
    enable_map_view(ui_.world);
    start_clock(ui_.world.game_clock);
}

void SavedGames::write_save_file(TextWindow& window) {
    write_file(ui_.machine.dos(), save_file_name(save_slot_),
               make_save_file(title_banner_, capture_game(ui_)));
    print_lines(window, {"", "Saved game O.K."});
}

void SavedGames::load_save_file(TextWindow& window) {
    // Throws if the file cannot be opened or is refused, which skips `resume_game` while the
    // current game is still whole.
    verify_save_file();
    resume_game(ui_, read_save_file(window));
    print_lines(window, {"", "The saved game has been loaded O.K."});
}

void SavedGames::verify_save_file() {
    File file = open_file(ui_.machine.dos(), save_file_name(save_slot_));
    // The result is dropped: reading to the end without an exception is the whole test.
    read_saved_game(file, title_banner_, capture_game(ui_));
}

/// Once the file is open again there is no way back: if it fails now, the game is over.
SavedGame SavedGames::read_save_file(TextWindow& window) {
    // This stands outside the `try`, so a failure to open still reaches `run_in_progress_window`
    // and the old game goes on.
    File file = open_file(ui_.machine.dos(), save_file_name(save_slot_));
    try {
        return read_saved_game(file, title_banner_, capture_game(ui_));
    } catch (const pc::DosError& error) {
        show_dos_error(window, error);
    } catch (const SaveRefused& refused) {
        show_fatal_refusal(window, refused.fault);
    }
    // Both handlers lead here. `force_abort` does not return, so no `SavedGame` has to be made up
    // for this path.
    force_abort(ui_, window);
}

} // namespace brackmoor
