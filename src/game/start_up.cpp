// The half of `Game` that takes the machine over and gives it back.
#include "files/dos_console.h"
#include "files/loader.h"
#include "files/rle.h"
#include "game/console_menus.h"
#include "game/game.h"
#include "game/leaving.h"
#include "pc/machine.h"
#include "sound/sound_module.h"
#include "world/random.h"

namespace brackmoor {
namespace {

// Only a version that compares as less is refused, so 2.0 itself passes.
constexpr pc::DosVersion oldest_usable_dos{2, 0};

bool is_picture(DataFile file) {
    // Both ends are included, so an enumerator added between them would be tested as a picture.
    return file >= DataFile::office_picture && file <= DataFile::good_ending_picture;
}

bool is_valid_map_file(Bytes content) {
    // This copy is only examined and then dropped; `load_data_files` fills the world's map once
    // the loading has succeeded.
    CityMap map;
    load_map(map, content);
    return is_map_playable(map);
}

} // namespace

// `ui_` takes `*this` as its source of ticks while the object is still being built, so it may keep
// the reference but must not call it yet. The lambda likewise looks at `world_` only when a random
// number is wanted. `saved_games_` keeps a view of the banner, whose text must outlive it.
Game::Game(pc::Machine& machine, const Build& build)
    : machine_(machine), build_(build), files_(build.load_table),
      driver_(build.make_driver(machine, files_)), keyboard_(machine),
      sound_(machine, keyboard_, files_.area(DataFile::sound_module),
             [this] { return get_random(world_); }),
      events_(ui_),
      ui_({build_.traits, machine, files_, *driver_, keyboard_, sound_, world_, events_, *this}),
      traps_(ui_), saved_games_(ui_, build.title_banner) {}

ExitCode Game::start_program() {
    pc::Dos& dos = machine_.dos();
    print_dos_text(dos, build_.title_banner);
    // The command line is read before the checks, but the flag matters only if a game is reached.
    world_.fast_officers_flag = check_hidden_switch(dos);
    if (!check_machine()) {
        return ExitCode::failed_start;
    }
    try {
        if (!load_data_files()) {
            return quit_to_dos(ExitCode::failed_start);
        }
        if (!ui_.pointer.reset_mouse()) {
            show_mouse_notice(dos);
        }
        // Both arms become an optional, so a build without the question gets a filled one holding
        // `ega`.
        const auto version =
            build_.needs_ega_or_vga ? choose_display_version(dos) : DisplayVersion::ega;
        const auto sound_type = version ? choose_sound_type(dos) : std::nullopt;
        // An Esc in either menu arrives here as an empty `sound_type`. It counts as the player's
        // wish and not as a failure, hence `success`.
        if (!sound_type) {
            return quit_to_dos(ExitCode::success);
        }
        take_over_machine(*version, *sound_type);
    } catch (const host::Closed&) {
        return ExitCode::success;
    }

    // Quitting and closing the window are swallowed, so that both go on to `shut_down` just as a
    // normal return from `play_games` does.
    try {
        play_games();
    } catch (const QuitToDos&) {
    } catch (const host::Closed&) {
    }
    shut_down();
    return ExitCode::success;
}

bool Game::check_machine() {
    pc::Dos& dos = machine_.dos();
    if (dos.version() < oldest_usable_dos) {
        print_dos_text(dos, "Sorry! I need DOS 2.0 or later to run Brackmoor.\r\n");
        return false;
    }
    // `shut_down` needs this state later, so it is recorded even for a build that accepts any
    // adapter.
    video_state_ = detect_adapter(machine_.video());
    if (build_.needs_ega_or_vga && video_state_.adapter_class < AdapterClass::ega) {
        print_dos_text(dos, "I need either the EGA or VGA video adaptor to run this version.\r\n");
        return false;
    }
    return true;
}

bool Game::load_data_files() {
    const bool loaded =
        load_file_table(machine_.dos(), files_,
                        [this](DataFile file, Bytes content) { return is_usable(file, content); });
    // The map is unpacked only after a complete load; after a failure the program leaves without
    // using it.
    if (loaded) {
        load_map(world_.map, files_.area(DataFile::map));
    }
    return loaded;
}

/// Refuses only what would make the game read outside a buffer or search for ever.
bool Game::is_usable(DataFile file, Bytes content) const {
    switch (file) {
    case DataFile::map:
        return is_valid_map_file(content);
    case DataFile::language:
        return is_valid_language_file(content);
    case DataFile::sound_module:
        return is_valid_sound_module(content);
    case DataFile::prop_font:
        return PropFont::is_valid(content);
    default:
        // For a picture the unpacked length must match `picture_size`; other kinds that reach this
        // point pass unread.
        return !is_picture(file) || unpacks_to_size(content, build_.picture_size);
    }
}

ExitCode Game::quit_to_dos(ExitCode code) {
    print_dos_text(machine_.dos(), "OK. Back to DOS we go.\r\n");
    // The code is handed straight back, so that callers can print the farewell and return in one
    // statement.
    return code;
}

void Game::take_over_machine(DisplayVersion version, SoundType sound_type) {
    // The ports are looked up before the driver changes the mode, and the map blocks are uploaded
    // only once the mode is set.
    driver_->find_crtc_ports();
    driver_->enter_game_mode(version);
    ui_.grid.reset_grid_printer();
    ui_.pointer.init_pointer();
    stop_clock(world_.game_clock);

    keyboard_.install_keyboard_handler();
    traps_.install_divide_handler();
    traps_.install_critical_error_handler();
    sound_.install_timer(sound_type);

    driver_->upload_map_blocks();
}

void Game::shut_down() {
    // The timer stops before the handlers go, and the video mode comes back last, when none of the
    // game's handlers is left.
    sound_.remove_timer();
    keyboard_.remove_keyboard_handler();
    traps_.remove_critical_error_handler();
    traps_.remove_divide_handler();
    restore_video_mode(machine_.video(), video_state_, build_.cursor_restore);
}

} // namespace brackmoor
