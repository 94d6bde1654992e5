// The half of `Game` that plays: one game after another, and each of them tick by tick.
#include "citizens/criminal_marker.h"
#include "game/game.h"
#include "game/leaving.h"
#include "game/title_screens.h"
#include "orders/main_loop.h"
#include "pc/machine.h"
#include "screens/court.h"
#include "screens/roll_call.h"
#include "screens/zone_screen.h"
#include "simulation/simulation.h"
#include "ui/map_screen.h"

namespace brackmoor {

void Game::play_games() {
    show_credits(ui_);
    choose_language(ui_);
    driver_->convert_graphics();
    do {
        try {
            play_game();
        } catch (const GameOver&) {
        }
    } while (show_title_screen(ui_));
}

void Game::play_game() {
    const host::TimeOfDay now = machine_.dos().time_of_day();
    world_.random_seed = make_word(static_cast<u8>(now.hundredths), static_cast<u8>(now.seconds));
    choose_difficulty(ui_);
    init_new_game();

    show_intro_text(ui_);
    run_roll_call(ui_);
    run_zone_screen(ui_);
    run_main_loop(ui_, saved_games_);
}

void Game::init_new_game() {
    ui_.display_start_offset = 0;
    driver_->set_display_start(0);
    ui_.pointer.init_pointer();
    init_ticker(ui_.ticker);
    init_world(world_);
}

/// All the work comes before the retrace and all the drawing right after it.
void Game::run_game_tick() {
    check_abort_key();
    check_game_end(ui_);
    hide_criminal_marker(world_);
    process_court_queue(ui_);
    step_world(world_, events_);
    centre_view_on_followed(world_);
    ui_.pointer.update_pointer();
    prepare_map_view(ui_);

    driver_->wait_retrace_active();

    redraw_overlays();
    if (build_.traits.has_street_lights) {
        if (const std::optional<int> step = update_street_lights(world_)) {
            driver_->set_street_light_step(*step);
        }
    }
    refresh_map_view(ui_);
    update_ticker(ui_);
    tick_clock(world_.game_clock);
    ++world_.tick_counter;
    if (build_.after_tick != nullptr) {
        build_.after_tick(ui_);
    }
}

void Game::run_idle_tick() {
    ui_.pointer.update_pointer();
    check_abort_key();
    driver_->wait_vertical_retrace();
    redraw_overlays();
}

void Game::check_abort_key() {
    brackmoor::check_abort_key(ui_);
}

/// The arrow comes off first and goes on last, so nothing is ever drawn over it.
void Game::redraw_overlays() {
    ui_.pointer.restore_pointer_background();
    draw_clock(ui_);
    redraw_ticker(ui_);
    ui_.pointer.redraw_pointer();
}

} // namespace brackmoor
