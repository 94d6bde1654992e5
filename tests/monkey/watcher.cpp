/*
 * Looks at the game each time it is called, counts in a tally what it meets and throws GameBroke
 * when the game has failed. look first decides whether the city still ticks, then goes on to the
 * city and to the screen. Sights are counted when they appear and not for as long as they last, so
 * the state of the previous look is kept in members. The looks must therefore follow the game
 * frame by frame, or short sights are missed.
 */
#include "monkey/watcher.h"

#include "police/roster.h"

#include <algorithm>

namespace brackmoor {
namespace {

/// Longer than any speech, and than any run of bad luck at a prompt.
constexpr int longest_standstill = Player::five_minutes;
/// Reading the screen is slow, and a fault box stays up until it is answered.
constexpr int frames_between_readings = 32;

constexpr std::array fault_box_openings{"Coors out of range", "Error!", "Car cannot", "An officer"};
constexpr std::array fault_line_openings{"Divide overflow", "Disk error"};

// A template instead of a parameter, so that each state gives a plain function whose address fits
// into city_sights.
template <OfficerState state>
bool is_an_officer(const World& world) {
    return std::ranges::any_of(
        std::span(world.mobile_table).subspan(officers_on_foot.first, officers_on_foot.count),
        [](const Mobile& person) { return person.state == state; });
}

struct CitySight {
    std::string_view name;
    // A plain function pointer, so a lambda given here cannot capture anything.
    bool (*is_there)(const World&);
};

constexpr auto city_sights = std::to_array<CitySight>({
    {"new game",
     [](const World& world) { return world.tick_counter == 0 && world.rating == full_rating; }},
    {"mini-map", [](const World& world) { return world.map_view.size == ViewSize::narrow; }},
    {"drive", is_an_officer<OfficerState::riding>},
    {"suspect held", is_an_officer<OfficerState::holding>},
    {"arrest", is_an_officer<OfficerState::escorting_to_precinct>},
    {"prisoner driven", is_an_officer<OfficerState::riding_with_prisoner>},
    {"officer shot", is_an_officer<OfficerState::lying>},
    {"road block",
     [](const World& world) { return !world[road_block_table[0]].has(MobileFlag::off_map); }},
    {"backup", [](const World& world) { return world[RookieId(0)].assigned_officer.has_value(); }},
    {"coroner", [](const World& world) { return world.coroner.job.has_value(); }},
    {"ambulance", [](const World& world) { return world.paramedics.job.has_value(); }},
    {"SWAT siege", [](const World& world) { return world.swat.phase == SwatPhase::surrounding; }},
    {"bad ending", [](const World& world) { return find_ending(world) == Ending::bad; }},
    {"good ending", [](const World& world) { return find_ending(world) == Ending::good; }},
});

struct ScreenSight {
    std::string_view name;
    std::string_view text;
};

// At most one of these is counted for a newly opened window, and the earlier entry wins.
constexpr auto screen_sights = std::to_array<ScreenSight>({
    {"title screen", "Press 'S'"},
    {"zone screen", "Select rookie"},
    {"status screen", "PRECINCT STATUS"},
    {"computer", "Investigator"},
    {"save", "Saved game O.K."},
    {"load", "has been loaded O.K."},
});

// Compares only the beginning of the line, but passes on the whole of it, so that the message
// tells which fault it was.
void check_for_fault(const std::string& line, std::span<const char* const> openings) {
    if (std::ranges::any_of(openings, [&](const char* text) { return line.starts_with(text); })) {
        throw GameBroke("a fault box: " + line);
    }
}

} // namespace

// Enters every sight with a count of 0, so that one never met can be told from the tally.
// try_emplace leaves the counts of earlier monkeys as they are.
Watcher::Watcher(Tally& tally) : tally_(tally), in_sight_(city_sights.size()) {
    for (const CitySight& sight : city_sights) {
        tally_.try_emplace(sight.name);
    }
    for (const ScreenSight& sight : screen_sights) {
        tally_.try_emplace(sight.name);
    }
    tally_.try_emplace("trial");
    tally_.try_emplace("confession");
}

void Watcher::look(Player& player) {
    const World& world = player.world();
    // Any change counts as a tick, also the fall back to 0 when a new game begins.
    const bool ticked = std::exchange(last_tick_, world.tick_counter) != world.tick_counter;
    still_frames_ = ticked ? 0 : still_frames_ + 1;
    if (still_frames_ > longest_standstill) {
        throw GameBroke("a hang: no key or click gets the city moving again");
    }
    // Reads on the 1st, 33rd and 65th still frame and so on. While the city ticks the count is 0,
    // whose remainder is 0, so nothing is read.
    if (still_frames_ % frames_between_readings == 1) {
        check_for_fault(player.grid_row(0), fault_box_openings);
        check_for_fault(player.status_line(), fault_line_openings);
    }
    look_at_city(world);
    look_at_screen(player);
}

void Watcher::look_at_city(const World& world) {
    for (std::size_t i = 0; i < city_sights.size(); ++i) {
        const bool is_there = city_sights[i].is_there(world);
        // An officer who rides for 500 frames on end counts as one drive.
        if (is_there && !in_sight_[i]) {
            ++tally_[city_sights[i].name];
        }
        in_sight_[i] = is_there;
    }
    const int court_cases = count_court_cases_pending(world);
    // exchange hands back the former count, so only a fall gets in here: from 3 to 2 adds one,
    // while a rise or no change adds nothing. Whether the map is on tells a confession from a
    // trial.
    if (court_cases < std::exchange(court_cases_, court_cases)) {
        ++tally_[world.map_view.is_on() ? "confession" : "trial"];
    }
}

void Watcher::look_at_screen(Player& player) {
    const int open_windows = player.ui().windows.open_window_count();
    // Searches the screen only when more windows are open than at the last look, which spares the
    // slow reading on other frames.
    if (open_windows <= std::exchange(open_windows_, open_windows)) {
        return;
    }
    for (const ScreenSight& sight : screen_sights) {
        if (player.shows(sight.text)) {
            ++tally_[sight.name];
            return;
        }
    }
    // Comes after the sights, so it is reached only when the new window shows none of them, a
    // successful load included.
    if (player.shows("attempting to load a saved game.")) {
        throw GameBroke("a saved game that the game itself wrote and now refuses");
    }
}

} // namespace brackmoor
