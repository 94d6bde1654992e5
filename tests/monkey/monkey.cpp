/*
 * Plays random sessions by drawing weighted moves until a budget of frames is spent. The moves
 * wait through wait_until, which counts the frames down, shows each new one to the watcher and
 * brings a GameBroke back from the game's thread. Moves do not check that the game obeyed; menu
 * items that are not shown are simply passed over. All chance comes from one seeded generator, so
 * adding or removing a single draw changes everything that a seed plays afterwards. The player is
 * replaced only between moves, while the watcher and the directory of saved games live on.
 */
#include "monkey/monkey.h"

#include "police/roster.h"
#include "support/places.h"
#include "ui/officer_panel.h"

#include <unistd.h>

#include <algorithm>

namespace brackmoor {
namespace {

using enum MenuItem;

constexpr unsigned seconds_for_a_wait = 120;
constexpr int frames_for_a_walk = 2500;
constexpr int hour_before_the_murders = 22;

constexpr Rect bottom_buttons{0, 120, 320, 80};
constexpr Rect parade_area = places::parade.area();
constexpr std::array office_things{places::notice_board, places::computer, places::status_screens,
                                   places::zone_map};

// Enter and S stand twice to come up twice as often, each in 2 draws out of 10.
constexpr std::array prompt_keys{Key::enter, Key::enter, Key::space,   Key::escape,  Key::s,
                                 Key::s,     Key::n,     Key::digit_1, Key::digit_3, Key::digit_5};
constexpr std::array held_keys{Key::up,    Key::down,   Key::left,       Key::right,
                               Key::space, Key::escape, Key::left_shift, Key::tab};

// Returns the nearest criminal who is wanted, not in custody and whose crime is at least the given
// kind, or nothing if there is none. The test relies on the order of the CrimeType values. Squared
// distances are enough for comparing, and of two equally near the first is kept.
std::optional<MobileId> find_nearest_wanted(const World& world, Cell from, CrimeType at_least) {
    std::optional<MobileId> nearest;
    const auto distance = [&](MobileId id) {
        return calc_map_distance_sq(from, world[id].position);
    };
    for (const MobileId id : criminals) {
        if (world[id].crime_kind >= at_least && is_wanted_criminal(world, id) &&
            !world[id].has(MobileFlag::in_custody) &&
            (!nearest || distance(id) < distance(*nearest))) {
            nearest = id;
        }
    }
    return nearest;
}

} // namespace

// start_program already draws from random_, so it has to run in the body, when the members exist.
Monkey::Monkey(int seed, Tally& tally) : seed_(seed), random_(seed), watcher_(tally) {
    start_program();
}

void Monkey::play(int frames) {
    frames_left_ = frames;
    while (frames_left_ > 0) {
        if (player_->exit_code()) {
            start_program();
        }
        make_move();
    }
}

void Monkey::start_program() {
    // The EGA build stands twice because it runs as VGA for display 0 and as EGA for display 1.
    // Remainders by 4 and by 3 repeat together only after 12 seeds: seed 7 gives display 3, the
    // CGA build, with the first sound type after none. The seed must not be negative, as the
    // remainder is an index.
    const std::array builds{ega_build(), ega_build(), tandy_build(), cga_build()};
    const int display = seed_ % 4;
    pc::MachineConfig config;
    // The directory outlives the player, so games saved before a restart can still be loaded after
    // it.
    config.dos.drive.working_directory = saves_.path();
    player_.emplace(builds[display], config);
    world().fast_officers_flag = one_in(2);
    player_->start_program({
        .version = display == 0 ? DisplayVersion::vga : DisplayVersion::ega,
        .sound = nth_after(SoundType::none, seed_ % 3),
        .language = nth_after(Language::english, below(5)),
    });
}

void Monkey::make_move() {
    struct Move {
        int weight;
        void (Monkey::*make)();
    };
    // The weights add up to 961, so the panel is clicked in 300 of 961 draws and the game given up
    // in one.
    static constexpr auto moves = std::to_array<Move>({
        {300, &Monkey::click_panel},
        {150, &Monkey::click_anywhere},
        {100, &Monkey::click_somebody},
        {120, &Monkey::cancel},
        {80, &Monkey::tap_any_key},
        {40, &Monkey::mash},
        {30, &Monkey::idle},
        {30, &Monkey::change_officer},
        {15, &Monkey::visit_office},
        {15, &Monkey::save_or_load},
        {20, &Monkey::hunt_criminal},
        {8, &Monkey::shoot_and_call_help},
        {3, &Monkey::call_swat},
        {1, &Monkey::give_up},
        {40, &Monkey::skip_to_crime},
        {5, &Monkey::skip_hours},
        {1, &Monkey::skip_to_last_day},
        {3, &Monkey::fetch_body},
    });
    static constexpr int total_weight = [] {
        int total = 0;
        for (const Move& move : moves) {
            total += move.weight;
        }
        return total;
    }();

    player_->host().time = {.seconds = below(60), .hundredths = below(100)}; // a new game's seed
    // A city that stands still may be waiting for an answer. One time in four an ordinary move is
    // made all the same, so that prompts also meet input that does not suit them.
    if (watcher_.is_city_still() && !one_in(4)) {
        return answer_prompt();
    }
    int draw = below(total_weight);
    // Takes the weights off the draw until it falls below 0: 460 leaves 160, then 10, then -90,
    // which picks click_somebody. The draw is at most 960, so a move is always found before the
    // pointer is used.
    const auto* const move =
        std::ranges::find_if(moves, [&](const Move& next) { return (draw -= next.weight) < 0; });
    (this->*move->make)();
}

Point Monkey::anywhere_in(Rect area) {
    // Braces are evaluated from left to right, so x is drawn before y with any compiler. As
    // arguments of a function the two could swap, and a seed would no longer give the same play.
    return area.top_left() + Point{below(area.width), below(area.height)};
}

void Monkey::wait(int frames) {
    wait_until([] { return false; }, frames);
}

void Monkey::wait_until(const std::function<bool()>& done, int frame_limit) {
    // Covers a game that never reaches its next frame, where the frame limit cannot help. The
    // alarm is cancelled below before anything is thrown, or it would go off later, outside the
    // wait.
    alarm(seconds_for_a_wait);
    int last_frame = player_->host().frames;
    std::exception_ptr failure; // the watcher looks on the game's thread
    std::ignore = player_->run_until(
        [&] {
            try {
                // The condition may be asked several times in a frame, so the budget and the
                // watcher only move on when the frame number has changed.
                if (std::exchange(last_frame, player_->host().frames) != player_->host().frames) {
                    --frames_left_;
                    watcher_.look(*player_);
                }
            } catch (const GameBroke&) {
                failure = std::current_exception();
            }
            // The caller is not told which of these ended the wait, or whether the limit did, so
            // it must not take done for granted afterwards.
            return failure || frames_left_ <= 0 || done();
        },
        frame_limit);
    alarm(0);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void Monkey::tap(Key key) {
    player_->host().tap(key);
    wait(4 + below(6));
}

void Monkey::click(Point at, host::Button button) {
    player_->host().click(at, button);
    wait(2 + below(3));
}

void Monkey::click_on(MobileId mobile) {
    // Turns a map cell into screen pixels: three cells right of the view's origin begins at x = 3
    // * tile_size. Somebody out of view gives a point outside the map, so callers who care must
    // check first.
    const Cell in_view = world()[mobile].position - world().map_view.origin;
    click(anywhere_in({in_view.x * tile_size, in_view.y * tile_size, tile_size, tile_size}));
}

/// Leaves out the items that the panel does not show.
void Monkey::choose(std::initializer_list<MenuItem> path) {
    for (const MenuItem item : path) {
        // Looked up anew for each item, because the click before may have opened another level of
        // the menu.
        const MenuLevel& shown = get_selected_officer(world()).menus.shown();
        if (const auto* const cell = std::ranges::find(shown, item); cell != shown.end()) {
            click(icon_panel_geometry.place_of(static_cast<int>(cell - shown.begin())));
        }
    }
}

// Does more than is needed from most places, which costs little: choose leaves out each back that
// the panel does not show.
void Monkey::return_to_base_menu() {
    cancel();
    cancel();
    choose({back, back, back});
}

void Monkey::send_officer_to(Cell place) {
    choose({pick_destination});
    // The mini-map has one pixel for each cell, so cell coordinates are added to its corner
    // unscaled.
    click(places::mini_map_corner + Point{place.x, place.y});
    cancel();
    // Whether he walks or drives depends on which of the two the panel offers.
    choose({walk_to_destination, drive_to_destination});
}

void Monkey::click_anywhere() {
    click(anywhere_in(one_in(2) ? whole_screen : bottom_buttons));
}

void Monkey::click_panel() {
    click(anywhere_in(places::order_icons));
}

void Monkey::click_somebody() {
    // The cursor goes in first so that the list is never empty; one_of would otherwise divide by
    // zero.
    std::vector<MobileId> in_view{map_cursor};
    for (const MobileId id : MobileBlock{0, police_cars.first}) {
        if (test_mobile_in_view(world().map_view, world()[id])) {
            // People on the ground get more clicks than their share, as each one met has an even
            // chance of being taken at once.
            if (is_on_the_ground(world()[id]) && one_in(2)) {
                return click_on(id);
            }
            in_view.push_back(id);
        }
    }
    click_on(one_of(in_view));
}

void Monkey::cancel() {
    click(player_->ui().pointer.position(), host::Button::right);
}

void Monkey::tap_any_key() {
    tap(nth_after(Key::escape, below(number_of(Key::del))));
}

/// A key and a button held down together, while the mouse strays beyond the screen.
void Monkey::mash() {
    FakeHost& host = player_->host();
    const Key key = one_of(held_keys);
    host.press(key);
    host.send(host::ButtonChanged{one_in(2) ? host::Button::left : host::Button::right, true});
    // Runs down to and including 0, so there are 1 to 8 jerks.
    for (int jerks = below(8); jerks >= 0; --jerks) {
        // Reaches 20 pixels past every edge of the 320 by 200 screen.
        host.move(anywhere_in({-20, -20, 360, 240}));
        wait(below(12));
    }
    // Neither the key nor the button is released one by one; the loss of focus ends the mash in
    // their place.
    host.send(host::FocusLost{});
}

void Monkey::idle() {
    wait(below(300));
}

void Monkey::answer_prompt() {
    one_in(4) ? click(anywhere_in(parade_area)) : tap(one_of(prompt_keys));
}

void Monkey::change_officer() {
    return_to_base_menu();
    choose({select_officer_menu, nth_after(first_officer, below(OfficerId::count))});
}

void Monkey::visit_office() {
    return_to_base_menu();
    choose({office});
    wait(5);
    click(one_of(office_things));
    for (int clicks = below(12); clicks > 0; --clicks) {
        click_anywhere();
    }
}

// Both orders stand at the end of the path, because choose skips whichever the opened menu does
// not show.
void Monkey::save_or_load() {
    return_to_base_menu();
    // Mostly it saves, or it would live the same few minutes over and over.
    choose({select_officer_menu, one_in(4) ? load_game_menu : save_game_menu,
            nth_after(first_save_slot, below(2)), save_game, load_game});
}

void Monkey::hunt_criminal() {
    return_to_base_menu();
    // A reference into the world, so the conditions below see his present state as frames pass. It
    // stays with the same person when change_officer selects another.
    const Mobile& officer = get_officer_person(world());
    const std::optional<MobileId> wanted = find_nearest_wanted(
        world(), officer.position, one_in(3) ? CrimeType::none : CrimeType::drugs);
    if (!wanted || is_escorting(officer)) {
        return;
    }
    const auto is_in_view = [&] { return test_mobile_in_view(world().map_view, world()[*wanted]); };
    choose({park, leave_car});
    if (!is_in_view()) {
        send_officer_to(world()[*wanted].position);
        // Either is enough, since the criminal may have moved on before the officer gets there.
        wait_until([&] { return is_in_view() || is_at_destination(officer); }, frames_for_a_walk);
    }
    if (one_in(3)) {
        choose({support_menu, call_backup, back});
    }
    choose({suspect_menu});
    if (one_in(2)) { // the worst of them come quietly only from the ground
        choose({open_fire});
        for (int shots = below(8); shots > 0; --shots) {
            click_on(*wanted);
        }
        cancel();
    }
    choose({approach});
    click_on(*wanted);
    cancel();
    // Waits for the approach to end in whatever way, because the order to arrest or warn comes
    // after it.
    wait_until([&] { return officer.state != OfficerState::approaching; }, frames_for_a_walk);
    choose({one_in(8) ? warn : arrest});
    if (!one_in(4)) {
        change_officer(); // leaving him in peace to bring his prisoner in
    }
}

// Shoots before calling, so that somebody may be lying there when the coroner or the ambulance is
// wanted.
void Monkey::shoot_and_call_help() {
    for (const auto& [menu, order] :
         {std::pair{suspect_menu, open_fire},
          std::pair{support_menu, one_in(2) ? call_coroner : call_ambulance}}) {
        return_to_base_menu();
        choose({menu, order});
        for (int clicks = below(12); clicks > 0; --clicks) {
            click_somebody();
        }
    }
}

// Makes for the first dead pedestrian that the draw does not pass over. The call and the click
// follow even if the wait ran out on the way.
void Monkey::fetch_body() {
    return_to_base_menu();
    for (const MobileId id : pedestrians) {
        if (const Mobile& body = world()[id]; body.state == PersonState::dead && one_in(2)) {
            send_officer_to(body.position);
            wait_until([&] { return test_mobile_in_view(world().map_view, body); },
                       frames_for_a_walk);
            choose({support_menu, call_coroner});
            return click_on(id);
        }
    }
}

void Monkey::call_swat() {
    return_to_base_menu();
    choose({select_officer_menu, nth_after(first_officer, swat_leader.index)});
    // Needs its full name, because inside the class call_swat means this method.
    choose({MenuItem::call_swat});
    // If the call did not go through, the phase is not dispatched and the wait ends at its first
    // check.
    wait_until([&] { return world().swat.phase != SwatPhase::dispatched; }, frames_for_a_walk);
}

void Monkey::give_up() {
    if (one_in(8)) {
        // With Alt held, F10 shuts the program down without a prompt, and play starts it again
        // before the next move.
        player_->host().press(Key::alt);
    }
    tap(Key::f10);
    tap(one_in(3) ? Key::y : Key::n);
    player_->host().release(Key::alt);
}

void Monkey::skip_to_crime() {
    for (const MobileId id : criminals) {
        if (one_in(4)) {
            world()[id].crime_delay = 0;
        }
    }
}

void Monkey::skip_hours() {
    GameClock& clock = world().game_clock;
    clock.hour = static_cast<u8>(one_in(2) ? hour_before_the_murders : below(24));
    // Five seconds before the full hour, so the clock itself runs into the next one: 22 becomes
    // 22:59:55 and soon 23:00.
    clock.minute = 59;
    clock.second = 55;
}

void Monkey::skip_to_last_day() {
    // Together with the weight of 1 in 961 this happens in about one of 3844 drawn moves, which
    // leaves most games time to develop.
    if (one_in(4)) {
        world().game_clock.days_left = 0;
    }
}

} // namespace brackmoor
