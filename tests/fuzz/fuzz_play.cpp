/*
 * Turns the bytes of an input into play. A FuzzedGame is started once, up to its first window, and
 * keeps a good copy of the data files. For each input start_afresh() loads a moment of the busy
 * shift, and play_on() runs some ticks and enters the main loop. From then on the game's own waits
 * call Hand through the host's on_frame, and Hand takes its actions from the input until it is
 * time to leave.
 */
#include "fuzz/fuzz_play.h"

#include "fuzz/busy_shift.h"
#include "game/leaving.h"
#include "police/roster.h"
#include "saves/state_block.h"
#include "screens/computer.h"
#include "screens/notice_board.h"
#include "screens/office.h"
#include "screens/roll_call.h"
#include "screens/status_screen.h"
#include "screens/zone_screen.h"
#include "simulation/simulation.h"
#include "support/recorded_events.h"
#include "ui/officer_panel.h"

#include <stdexcept>

namespace brackmoor {
namespace {

constexpr int frames_to_let_go = 30;
constexpr int most_actions = 24;
constexpr int most_tries_to_leave = 200;

// A frame that draws the map costs as much as dozens in which somebody speaks.
constexpr int frames_for_an_action = 3;
constexpr int frames_for_a_speech = 1000;

/// No F10: a game that is given up tests nothing.
constexpr std::array keys{Key::space, Key::escape, Key::enter, Key::up, Key::left};
constexpr std::array keys_to_leave{Key::f10, Key::space, Key::enter, Key::escape};
constexpr int order_count = number_of(MenuItem::take_description) - number_of(MenuItem::arrest) + 1;

// A case still queued in the chosen moment would otherwise take the game off the map.
void stay_on_the_map(Ui& ui) {
    ui.world.crimes.court_queue = {};
}

/// The court sits as soon as the map is on the screen.
void go_to_court(Ui& ui) {
    queue_court_case(ui.world, {});
}

/// Half of all inputs begin on the map.
constexpr std::array other_screens{go_to_court,       run_police_computer, run_office_screen,
                                   run_status_screen, run_notice_board,    run_zone_screen,
                                   run_roll_call};

/// Works the mouse and the keys from inside the game's waits.
class Hand {
public:
    Hand(FakeHost& host, Ui& ui, FuzzInput& input) : host_(host), ui_(ui), input_(input) {}

    // Counts frames and acts when enough have gone by: 3 if the city has ticked or the pointer is
    // enabled, else 1000.
    void operator()() {
        const bool ticked = ui_.world.tick_counter != last_tick_;
        last_tick_ = ui_.world.tick_counter;
        const bool is_heeded = ticked || ui_.pointer.state().enabled;
        if (++frames_waited_ >= (is_heeded ? frames_for_an_action : frames_for_a_speech)) {
            // Reset before the action, because tap() sets the count below zero.
            frames_waited_ = 0;
            // From the 25th action on, or once the input is empty, it only tries to leave.
            ++actions_ > most_actions || input_.empty() ? try_to_leave() : act();
        }
    }

private:
    void act() {
        // Six and seven both fall to the default, so a quarter of the actions are orders.
        switch (input_.below(8)) {
        case 0:
            return;
        case 1:
            return tap(input_.one_of(keys));
        case 2:
            return host_.click(ui_.pointer.position(), host::Button::right);
        case 3:
            return host_.click(
                {2 * input_.below(whole_screen.width / 2), input_.below(whole_screen.height)});
        case 4:
            return click_on(pedestrians[input_.below(2 * criminals.count)]);
        case 5:
            return host_.click(icon_panel_geometry.place_of(input_.below(MenuLevel{}.size())));
        default:
            return give_order(nth_after(MenuItem::arrest, input_.below(order_count)));
        }
    }

    // Clicks at random would seldom hit anybody or get far into the menus. These two change only
    // what a saved game could have changed as well.

    void click_on(MobileId person) {
        MapView& view = ui_.world.map_view;
        view.followed_mobile = person;
        view.follow_enabled = true;
        centre_view_on_followed(ui_.world);
        // Centring moves the origin, so it has to come first. With the origin at column 40, a
        // person at column 50 is clicked at 10 * tile_size.
        const Cell place = ui_.world[person].position - view.origin;
        host_.click({place.x * tile_size, place.y * tile_size});
    }

    // Puts the order in the first place of the menu now shown and clicks there, whatever level is
    // open.
    void give_order(MenuItem order) {
        get_selected_officer(ui_.world).menus.shown()[0] = order;
        host_.click(icon_panel_geometry.place_of(0));
    }

    // Goes through the four keys in turn, 50 times each, before it throws. play_on() does not
    // catch this error, so it comes out as a fault.
    void try_to_leave() {
        if (tries_to_leave_ == most_tries_to_leave) {
            throw std::logic_error("the game cannot be left");
        }
        host_.press(Key::alt);
        tap(keys_to_leave[tries_to_leave_++ % keys_to_leave.size()]);
    }

    void tap(Key key) {
        host_.tap(key);
        // Puts off the next action by the frames that the key press takes.
        frames_waited_ = -pc::KeyboardController::press_retraces;
    }

    FakeHost& host_;
    Ui& ui_;
    FuzzInput& input_;
    u16 last_tick_ = 0;
    int frames_waited_ = 0;
    int actions_ = 0;
    int tries_to_leave_ = 0;
};

/// A range that play can leave would cost a player his saved game.
void expect_game_can_be_saved_again(Ui& ui) {
    try {
        // The game is written and read back over itself. A refusal becomes a logic_error, so that
        // it counts as a fault and not as a refused file.
        SavedGame game = capture_game(ui);
        read_state_block(write_state_block(game), game);
    } catch (const SaveRefused&) {
        throw std::logic_error("the game has played itself into a state that cannot be loaded");
    }
}

pc::MachineConfig config_for(const Build& build, const TemporaryDirectory& directory) {
    pc::MachineConfig config;
    config.dos.drive.working_directory = directory.path();
    config.dos.drive.program_directory = BRACKMOOR_DATA_DIR;
    config.video.adapter = build.adapter;
    return config;
}

} // namespace

u8 FuzzInput::byte() {
    if (empty()) {
        return 0;
    }
    const u8 first = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return first;
}

// The count must not be zero. It reads as many bytes as count - 1 fills, the high one first, and
// takes the remainder: for 320, the bytes 0x01 and 0x50 make 336, which gives 16. A count of 1
// takes no byte.
int FuzzInput::below(std::size_t count) {
    std::size_t number = 0;
    for (std::size_t room = count - 1; room != 0; room >>= 8) {
        number = number << 8 | byte();
    }
    return static_cast<int>(number % count);
}

FuzzedGame::FuzzedGame(const Build& build, DisplayVersion version)
    : build_(build), machine_(host_, config_for(build, directory_)), game_(machine_, build),
      good_files_(build.load_table) {
    run_to_the_credits(version);
    // Copied once the start has loaded the files and before a target damages them.
    good_files_ = game_.files();
    ui().driver.convert_graphics();
}

/// The program is left by an exception that it does not know, so it never gives the machine back.
void FuzzedGame::run_to_the_credits(DisplayVersion version) {
    struct Started {};
    if (build_.needs_ega_or_vga) {
        host_.tap(version == DisplayVersion::ega ? Key::digit_1 : Key::digit_2);
    }
    host_.tap(nth_after(Key::digit_1, number_of(SoundType::none)));
    host_.on_frame = [this] {
        if (ui().windows.open_window_count() != 0) {
            throw Started{};
        }
    };
    try {
        game_.start_program();
        throw std::logic_error("the program did not start: " + host_.console);
    } catch (const Started&) {
    }
}

void FuzzedGame::start_afresh(FuzzInput& input) {
    host_.frames = 0;
    // The last Hand must go before the wait below, for it refers to an input that is gone.
    host_.on_frame = {};
    // try_to_leave() presses Alt and does not release it, so keys are let go before the last scan
    // code is cleared.
    host_.send(host::FocusLost{});
    machine_.wait_for_retraces(frames_to_let_go);
    ui().keyboard.clear_last_scan_code();
    ui().pointer.init_pointer();
    ui().texts.load(good_files_.area(DataFile::language), Language::english);
    // The 64 moments take one byte: 20 and 84 both choose moment 20.
    restore_game(ui(), {input.one_of(get_busy_shift()), {}, {}, {}});
}

void FuzzedGame::play_on(FuzzInput& input) {
    RecordedEvents events;
    for (int ticks = 2 * input.byte(); ticks > 0; --ticks) {
        run_world_tick(ui().world, events);
    }
    SavedGames saves(ui(), build_.title_banner);
    host_.on_frame = Hand(host_, ui(), input);
    // The game can end inside a screen as well as in the main loop; the check at the end follows
    // either way.
    try {
        disable_map_view(ui().world);
        input.below(2) == 0 ? stay_on_the_map(ui()) : input.one_of(other_screens)(ui());
        run_main_loop(ui(), saves);
    } catch (const GameOver&) {
    } catch (const QuitToDos&) {
    }
    expect_game_can_be_saved_again(ui());
}

} // namespace brackmoor
