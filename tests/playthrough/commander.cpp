#include "playthrough/commander.h"

#include "police/roster.h"
#include "support/places.h"
#include "world/buildings.h"
#include "world/random.h"

#include <algorithm>
#include <stdexcept>

namespace brackmoor {
namespace {

// In frames.
constexpr int a_glance = 20;
constexpr int a_breather = 600;
constexpr int between_courses = 150;

/// From an officer to where a click is sure to be in view, with a step to spare.
constexpr Cell reach{8, 2};

bool is_to_be_caught(const World& world, MobileId id) {
    return is_wanted_criminal(world, id) && !world[id].has(MobileFlag::arrested);
}

bool comes_quietly(const Mobile& criminal) {
    constexpr int notoriety_to_flee = 8;
    return is_on_the_ground(criminal) || criminal.notoriety < notoriety_to_flee;
}

/// A trial would take the screen away in the middle of an order.
bool is_prisoner_at_the_door(const World& world) {
    for (const MobileId id : officers_on_foot) {
        if (is_escorting(world[id]) && is_within(world[id].position, precinct_door, {4, 4})) {
            return true;
        }
    }
    return count_court_cases_pending(world) != 0;
}

std::optional<MobileId> find_most_wanted(const World& world) {
    std::optional<MobileId> worst;
    for (const MobileId id : criminals) {
        if (is_to_be_caught(world, id) &&
            (!worst || world[id].crime_kind > world[*worst].crime_kind)) {
            worst = id;
        }
    }
    return worst;
}

std::optional<OfficerId> find_nearest_free_officer(const World& world, Cell place) {
    const auto distance = [&](OfficerId id) {
        return calc_map_distance_sq(world[person_of(id)].position, place);
    };
    std::optional<OfficerId> nearest;
    for (const OfficerId id : all<OfficerId>) {
        if (world[id].available && !is_escorting(world[person_of(id)]) &&
            (!nearest || distance(id) < distance(*nearest))) {
            nearest = id;
        }
    }
    return nearest;
}

} // namespace

void Commander::play(int frame_limit) {
    while (!find_ending(world_) && player_.host().frames < frame_limit) {
        try {
            take_next_step();
        } catch (const std::logic_error&) {
            if (!find_ending(world_)) { // which may come between two clicks
                throw;
            }
        }
    }
}

void Commander::take_next_step() {
    if (!world_.map_view.is_on()) {
        attend_trial();
    } else if (is_prisoner_at_the_door(world_) || officer().state == OfficerState::approaching) {
        player_.run(a_glance);
    } else if (!suspect_ || !is_to_be_caught(world_, *suspect_) ||
               !world_[world_.selected_officer].available) {
        open_next_case();
    } else if (officer().state == OfficerState::holding) {
        const bool is_right_one = world_[world_.selected_officer].target_person == suspect_;
        player_.order(is_right_one ? MenuItem::arrest : MenuItem::stop);
    } else if (is_within(world_[*suspect_].position, officer().position, reach)) {
        confront(*suspect_);
    } else {
        close_in_on(*suspect_);
    }
}

/// The first number that the court draws places the accused in the parade.
void Commander::attend_trial() {
    u16 seed = 0;
    const auto is_parade_up = [&] {
        const bool is_up = player_.ui().pointer.state().enabled;
        seed = is_up ? seed : world_.random_seed;
        return is_up;
    };
    if (player_.run_until(is_parade_up) && !world_.map_view.is_on()) {
        player_.click(places::middle_of_parade_face(next_random(seed) % places::parade.columns));
    }
}

void Commander::open_next_case() {
    suspect_ = find_most_wanted(world_);
    const auto chosen =
        suspect_ ? find_nearest_free_officer(world_, world_[*suspect_].position) : std::nullopt;
    if (chosen) {
        player_.select(*chosen);
    } else {
        suspect_.reset();
        player_.run(a_breather);
    }
}

/// An officer can only be sent to a block's corner. From there he walks down its side.
void Commander::close_in_on(MobileId suspect) {
    const Cell place = world_[suspect].position;
    const std::optional<BuildingId> block = find_building_wide(place);
    if (!block || player_.host().frames < next_course_at_) {
        player_.run(a_glance);
        return;
    }
    next_course_at_ = player_.host().frames + between_courses;
    const Cell way = place - officer().position;
    if (find_building_wide(officer().position) != block) {
        player_.pick(*block);
        player_.order(MenuItem::walk_to_destination);
    } else if (std::abs(way.y) > reach.y) {
        player_.order(way.y < 0 ? MenuItem::north : MenuItem::south);
    } else {
        player_.order(way.x < 0 ? MenuItem::west : MenuItem::east);
    }
}

void Commander::confront(MobileId suspect) {
    if (!officer().has(MobileFlag::stopped)) {
        player_.order(MenuItem::stop); // which also keeps him out of the line of fire
        return;
    }
    // Whoever stands in front of him is dealt with first, and let go.
    const Mobile& clicked =
        *std::ranges::find(world_.mobile_table, world_[suspect].position, &Mobile::position);
    player_.order(comes_quietly(clicked) ? MenuItem::approach : MenuItem::open_fire);
    if (is_within(world_[suspect].position, officer().position, reach)) {
        player_.click_on(suspect);
    }
    player_.cancel();
}

} // namespace brackmoor
