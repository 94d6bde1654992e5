/*
 * Plays one game after another, with the credits, the choice of language and the conversion of the
 * graphics done once beforehand. Each game is seeded, set up and led through its opening screens
 * to the main loop. Other code reaches the ticks through the `Ticks` interface: a game tick moves
 * the city on, an idle tick only keeps the pointer and the overlays going. `GameOver` is caught
 * between games, while `QuitToDos` passes on to the caller.
 */
#include "game/game_loop.h"

#include "citizens/criminal_marker.h"
#include "game/leaving.h"
#include "game/title_screens.h"
#include "orders/main_loop.h"
#include "pc/machine.h"
#include "screens/court.h"
#include "screens/roll_call.h"
#include "screens/zone_screen.h"
#include "simulation/simulation.h"
#include "ui/map_screen.h"
#include "ui/ui.h"

namespace brackmoor {

void GameLoop::play_games() {
    show_credits(ui_);
    choose_language(ui_);
    ui_.driver.convert_graphics();
    do {
        try {
            play_game();
        } catch (const GameOver&) {
            // The ending has been shown.
        }
    } while (show_title_screen(ui_));
}

void GameLoop::play_game() {
    const host::TimeOfDay now = ui_.machine.dos().time_of_day();
    // The hundredths make the low byte and the seconds the high one: at 30.45 seconds the seed is
    // 30 * 256 + 45 = 7725.
    ui_.world.random_seed =
        make_word(static_cast<u8>(now.hundredths), static_cast<u8>(now.seconds));
    choose_difficulty(ui_);
    init_new_game();

    show_intro_text(ui_);
    run_roll_call(ui_);
    run_zone_screen(ui_);
    run_main_loop(ui_, saved_games_);
}

void GameLoop::init_new_game() {
    ui_.display_start_offset = 0;
    ui_.driver.set_display_start(0);
    ui_.pointer.init_pointer();
    init_ticker(ui_.ticker);
    init_world(ui_.world);
}

/// All the work comes before the retrace and all the drawing right after it.
void GameLoop::run_game_tick() {
    // This check and the next can throw, so they come before the city is moved on.
    check_abort_key();
    check_game_end(ui_);
    hide_criminal_marker(ui_.world);
    process_court_queue(ui_);
    step_world(ui_.world, ui_.events);
    centre_view_on_followed(ui_.world);
    ui_.pointer.update_pointer();
    prepare_map_view(ui_);

    ui_.driver.wait_retrace_active();

    redraw_overlays();
    if (build_.traits.has_street_lights) {
        if (const std::optional<int> step = update_street_lights(ui_.world)) {
            ui_.driver.set_street_light_step(*step);
        }
    }
    refresh_map_view(ui_);
    update_ticker(ui_);
    tick_clock(ui_.world.game_clock);
    ++ui_.world.tick_counter;
    if (build_.after_tick != nullptr) {
        build_.after_tick(ui_);
    }
}

void GameLoop::run_idle_tick() {
    // There is no step of the world, no clock tick and no count here, so game time stands still.
    ui_.pointer.update_pointer();
    check_abort_key();
    ui_.driver.wait_vertical_retrace();
    redraw_overlays();
}

void GameLoop::check_abort_key() {
    // The member hides the free function of the same name, so the namespace must be written out.
    brackmoor::check_abort_key(ui_);
}

/// The arrow comes off first and goes on last, so nothing is ever drawn over it.
void GameLoop::redraw_overlays() {
    ui_.pointer.restore_pointer_background();
    draw_clock(ui_);
    redraw_ticker(ui_);
    ui_.pointer.redraw_pointer();
}

} // namespace brackmoor
