/*
 * Lets a test and the game take turns on two threads, passing the turn under a mutex. The game
 * runs until a pause condition, checked at each frame, gives the test its turn; the test then
 * looks at the game or queues input and hands the turn back. Longer actions, such as ordering
 * through menus, are built from key presses and clicks that each run some frames. State that both
 * threads use is touched only by the side whose turn it is.
 */
#include "support/player.h"

#include "simulation/simulation.h"
#include "support/places.h"
#include "support/recorded_events.h"
#include "support/screen_reader.h"
#include "ui/officer_panel.h"
#include "world/buildings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace brackmoor {
namespace {

constexpr int frames_for_a_key = 8;
constexpr int frames_for_a_click = 5;
constexpr int frames_for_a_cursor_key = 2;
constexpr int most_taps_to_aim = 500;

// Fills in what the test left at its default. A value set to the default on purpose looks the same
// and is replaced too.
pc::MachineConfig completed(pc::MachineConfig config, const Build& build,
                            const TemporaryDirectory& directory) {
    const pc::MachineConfig defaults;
    pc::DriveConfig& drive = config.dos.drive;
    if (drive.working_directory == defaults.dos.drive.working_directory) {
        drive.working_directory = directory.path();
    }
    if (drive.program_directory == defaults.dos.drive.program_directory) {
        drive.program_directory = BRACKMOOR_DATA_DIR;
    }
    if (config.video.adapter == defaults.video.adapter) {
        config.video.adapter = build.adapter;
    }
    return config;
}

/// The key of a menu's line, from 0.
Key menu_key(int line) {
    return nth_after(Key::digit_1, line);
}

/// None when a tap would bring the pointer no nearer.
std::optional<Key> cursor_key_for(Point way) {
    // An offset of 2 or less is near enough, so a way of (2, -7) gives the up key.
    constexpr int half_a_step = 2;
    if (std::abs(way.x) > half_a_step) {
        return way.x < 0 ? Key::left : Key::right;
    }
    if (std::abs(way.y) > half_a_step) {
        return way.y < 0 ? Key::up : Key::down;
    }
    return std::nullopt;
}

bool shows_item(const MenuStack& menus, MenuItem item) {
    return std::ranges::count(menus.shown(), item) != 0;
}

// Tries each entry on a copy, depth first, so the real menus stay as they are. The answer is the
// entry to choose at this level, even if the item lies deeper.
std::optional<MenuItem> find_submenu_with(const MenuStack& menus, MenuItem item) {
    for (const MenuItem entry : menus.shown()) {
        if (MenuStack opened = menus;
            open_submenu(opened, entry) &&
            (shows_item(opened, item) || find_submenu_with(opened, item))) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

Player::Player(const Build& build, pc::MachineConfig config)
    : build_(build), has_mouse_(config.mouse_present),
      machine_(host_, completed(std::move(config), build, directory_)), game_(machine_, build),
      should_pause_([] { return true; }) {
    host_.frame_limit = std::numeric_limits<int>::max();
    host_.on_frame = [this] { end_of_frame(); };

    // Held from before the thread starts, so the game cannot give the turn away until this thread
    // waits for it.
    std::unique_lock lock(mutex_);
    thread_ = std::thread([this] {
        exit_code_ = game_.start_program();
        const std::lock_guard last_turn(mutex_);
        turn_ = Turn::test;
        turn_changed_.notify_one();
    });
    turn_changed_.wait(lock, [this] { return turn_ == Turn::test; });
}

Player::~Player() {
    // A game that still runs gets the turn once more and throws host::Closed from its wait. After
    // an exit, nothing would give the turn back, so none is handed over.
    closing_ = true;
    if (!exit_code_) {
        hand_over(Turn::game);
    }
    thread_.join();
}

/// Returns when the turn has come back.
void Player::hand_over(Turn to) {
    std::unique_lock lock(mutex_);
    turn_ = to;
    turn_changed_.notify_one();
    turn_changed_.wait(lock, [&] { return turn_ != to; });
}

void Player::end_of_frame() {
    // Closing is tested first, since the pause condition may refer to locals of a finished
    // run_until. It is tested again below because it can change during the hand-over.
    if (!closing_ && should_pause_()) {
        hand_over(Turn::test);
    }
    if (closing_) {
        throw host::Closed{};
    }
}

void Player::run(int frames) {
    std::ignore = run_until([] { return false; }, frames);
}

bool Player::run_until(const std::function<bool()>& done, int frame_limit) {
    bool is_done = done();
    // An exited game would never return the turn, and a limit of 0 would count down past 0 without
    // stopping.
    if (!is_done && !exit_code_ && frame_limit > 0) {
        should_pause_ = [&] {
            // Runs on the game's thread while this one waits, so the locals are still alive. The
            // goal is tested before the limit, so reaching it in the last frame counts.
            is_done = done();
            return is_done || --frame_limit == 0;
        };
        hand_over(Turn::game);
    }
    return is_done;
}

void Player::press(Key key) {
    host_.tap(key);
    run(frames_for_a_key);
}

void Player::click(Point at) {
    aim_and_click([at] { return at; });
}

/// The cursor keys are slow, so `aim` is asked again at every step.
void Player::aim_and_click(const std::function<Point()>& aim) {
    if (has_mouse_) {
        host_.click(aim());
        run(frames_for_a_click);
        return;
    }
    for (int taps = 0; const auto key = cursor_key_for(aim() - ui().pointer.position()); ++taps) {
        if (taps == most_taps_to_aim) {
            throw std::logic_error("the cursor keys do not get the pointer there");
        }
        host_.tap(*key);
        run(frames_for_a_cursor_key);
    }
    press(Key::space);
}

void Player::cancel() {
    if (has_mouse_) {
        host_.click(ui().pointer.position(), host::Button::right);
        run(frames_for_a_click);
    } else {
        press(Key::escape);
    }
}

void Player::choose(MenuItem item) {
    const MenuLevel& shown = menus().shown();
    const auto* const cell = std::ranges::find(shown, item);
    if (cell == shown.end()) {
        throw std::logic_error("the panel does not show item " + std::to_string(number_of(item)));
    }
    click(icon_panel_geometry.place_of(static_cast<int>(cell - shown.begin())) + Point{16, 12});
}

// Goes one level at a time: down towards the item if it lies below, otherwise back up. A choice
// that changes nothing would repeat for ever, so it throws.
void Player::order(MenuItem item) {
    while (!shows_item(menus(), item)) {
        const MenuStack before = menus();
        choose(find_submenu_with(before, item).value_or(MenuItem::back));
        if (menus() == before) {
            throw std::logic_error("the panel does not answer");
        }
    }
    choose(item);
}

void Player::select(OfficerId officer) {
    order(nth_after(MenuItem::first_officer, officer.index));
}

void Player::pick(BuildingId building) {
    const auto& [corner, width, height] = get_building_region(building);
    order(MenuItem::pick_destination);
    // One pixel stands for one cell: a building 4 wide and 6 high at (10, 20) is clicked at (208,
    // 23).
    click(places::mini_map_corner + Point{corner.x + width / 2, corner.y + height / 2});
}

void Player::click_cell(Cell cell) {
    click_where_it_will_be([cell](const World&) { return cell; });
}

void Player::click_on(MobileId mobile) {
    click_where_it_will_be([mobile](const World& next) { return next[mobile].position; });
}

/// The click lands in the next tick, by when the view and the people may have moved.
void Player::click_where_it_will_be(const std::function<Cell(const World&)>& place) {
    aim_and_click([&] {
        // The coming tick is tried on a copy and its events dropped, so the game itself does not
        // move on. With the cursor keys this happens anew at each step.
        World next = world();
        RecordedEvents events;
        run_world_tick(next, events);
        const Cell in_view = place(next) - next.map_view.origin;
        if (!Rect{0, 0, next.map_view.width(), next.map_view.height()}.contains(
                {in_view.x, in_view.y})) {
            throw std::logic_error("the place to click is not in view");
        }
        return Point{in_view.x * tile_size + tile_size / 2, in_view.y * tile_size + tile_size / 2};
    });
}

// The keys follow the order of the screens, and the two conditions skip screens that do not
// appear.
void Player::start_program(const StartChoices& choices) {
    host_.time = choices.seed;
    if (!has_mouse_) {
        press(Key::enter); // the notice about it
    }
    if (build_.needs_ega_or_vga) {
        press(menu_key(choices.version == DisplayVersion::ega ? 0 : 1));
    }
    press(menu_key(number_of(choices.sound)));
    press(Key::enter); // the credits
    press(menu_key(number_of(choices.language)));
    press(Key::enter);
}

void Player::start_game(const StartChoices& choices) {
    press(menu_key(choices.difficulty - 1));
    press(Key::enter);
    press(Key::enter); // the introduction
    press(Key::enter); // the roll call, in the builds that let it be cut short
    // Where the roll call cannot be cut short, this waits it out, for at most the default limit of
    // 18,000 frames.
    if (!run_until([this] { return ui().pointer.state().enabled; })) {
        throw std::logic_error("the zone screen did not come up");
    }
    cancel();
}

void Player::go_on_duty(const StartChoices& choices) {
    start_program(choices);
    start_game(choices);
}

std::vector<u8> Player::pixels(Rect area) {
    const host::Frame frame = machine_.video().scan_out();
    std::vector<u8> colours;
    for (int y = area.top; y < area.bottom(); ++y) {
        // A pixel is a byte and rows are frame.width apart: at (192, 120) in a frame 320 wide, the
        // row starts at 38592.
        const Bytes row = frame.pixels.subspan(y * frame.width + area.left, area.width);
        colours.insert(colours.end(), row.begin(), row.end());
    }
    return colours;
}

std::string Player::grid_row(int row) {
    // `lifted` must outlive the reading, or the pointer could cover part of the text.
    const PointerLifted lifted(ui().pointer);
    return read_grid_row(machine_.video().scan_out(), ui().files.area(DataFile::font8), row);
}

bool Player::shows(std::string_view text) {
    const PointerLifted lifted(ui().pointer);
    return contains_text(machine_.video().scan_out(), ui().font, text);
}

} // namespace brackmoor
