/*
 * Carries the program from the banner to the exit code. `start_program` checks DOS and the
 * adapter; `load_and_play` then loads the files, asks its questions on the console and only after
 * that takes the machine over, so leaving at a prompt needs no tidying up. From then on
 * `play_until_quit` turns quitting and a closed window into a normal return, so that `shut_down`
 * follows. The video state found by the check is kept for that last step.
 */
#include "game/game.h"

#include "files/dos_console.h"
#include "game/console_menus.h"
#include "game/data_loading.h"
#include "game/leaving.h"
#include "pc/machine.h"
#include "world/random.h"

#include <utility>

namespace brackmoor {
namespace {

constexpr pc::DosVersion oldest_usable_dos{2, 0};

ExitCode quit_to_dos(pc::Dos& dos, ExitCode code) {
    print_dos_text(dos, "OK. Back to DOS we go.\r\n");
    return code;
}

} // namespace

// Members are made in the order the class declares them. `build` has been moved from before
// `files_` is made, so the later ones use `build_`. `events_` and `loop_` are given `ui_` before
// it exists and may only keep the reference, while `ui_` needs the parts made before it.
Game::Game(pc::Machine& machine, Build build)
    : machine_(machine), build_(std::move(build)), files_(build_.load_table),
      driver_(build_.make_driver(machine, files_)), keyboard_(machine),
      sound_(machine, keyboard_, files_.area(DataFile::sound_module),
             [this] { return get_random(world_); }),
      events_(ui_), loop_(ui_, build_),
      ui_({build_.traits, machine, files_, *driver_, keyboard_, sound_, world_, events_, loop_}),
      traps_(ui_) {}

ExitCode Game::start_program() {
    pc::Dos& dos = machine_.dos();
    print_dos_text(dos, build_.title_banner);
    world_.fast_officers_flag = check_hidden_switch(dos);
    if (!check_machine()) {
        return ExitCode::failed_start;
    }
    try {
        return load_and_play();
    } catch (const host::Closed&) {
        return ExitCode::success; // at a prompt, before there was anything to give back
    }
}

bool Game::check_machine() {
    pc::Dos& dos = machine_.dos();
    if (dos.version() < oldest_usable_dos) {
        print_dos_text(dos, "Sorry! I need DOS 2.0 or later to run Brackmoor.\r\n");
        return false;
    }
    // Taken before any change of video mode, because `shut_down` goes back to this state.
    video_state_ = detect_adapter(machine_.video());
    if (build_.needs_ega_or_vga && video_state_.adapter_class < AdapterClass::ega) {
        print_dos_text(dos, "I need either the EGA or VGA video adaptor to run this version.\r\n");
        return false;
    }
    return true;
}

ExitCode Game::load_and_play() {
    pc::Dos& dos = machine_.dos();
    if (!load_data_files(dos, build_, files_)) {
        return quit_to_dos(dos, ExitCode::failed_start);
    }
    load_map(world_.map, files_.area(DataFile::map));
    if (!ui_.pointer.reset_mouse()) {
        show_mouse_notice(dos);
    }
    // A build that does not need EGA or VGA skips the question and passes `ega`. Esc leaves
    // `version` empty, which skips the sound menu as well, so the single test below covers both
    // menus and `*version` is not read while empty.
    const auto version =
        build_.needs_ega_or_vga ? choose_display_version(dos) : DisplayVersion::ega;
    const auto sound_type = version ? choose_sound_type(dos) : std::nullopt;
    if (!sound_type) {
        return quit_to_dos(dos, ExitCode::success);
    }
    take_over_machine(*version, *sound_type);
    play_until_quit();
    shut_down();
    return ExitCode::success;
}

void Game::take_over_machine(DisplayVersion version, SoundType sound_type) {
    driver_->find_crtc_ports();
    driver_->enter_game_mode(version);
    ui_.grid.reset_grid_printer();
    ui_.pointer.init_pointer();
    stop_clock(world_.game_clock);

    keyboard_.install_keyboard_handler();
    traps_.install_divide_handler();
    traps_.install_critical_error_handler();
    // The timer goes in last and comes out first in `shut_down`, so it runs only while the
    // keyboard and fault handlers are in place.
    sound_.install_timer(sound_type);

    driver_->upload_map_blocks();
}

void Game::play_until_quit() {
    try {
        loop_.play_games();
    } catch (const QuitToDos&) {
        // Alt+F10.
    } catch (const host::Closed&) {
        // The window is gone, but the machine is given back all the same.
    }
}

void Game::shut_down() {
    sound_.remove_timer();
    keyboard_.remove_keyboard_handler();
    traps_.remove_critical_error_handler();
    traps_.remove_divide_handler();
    restore_video_mode(machine_.video(), video_state_, build_.cursor_restore);
}

} // namespace brackmoor
