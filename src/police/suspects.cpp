/*
 * Takes an officer's target from the challenge to the outcome: a warning, a release or an arrest
 * that ends at the precinct. The officer's record names the target, while the target's own flags
 * and state say whether he is held, so both sides have to change together. approach_person sets up
 * that link, warn_held_person and arrest_target act on it, and deliver_prisoner ends it by
 * queueing a court case or letting him go.
 */
#include "police/suspects.h"

#include "citizens/challenge.h"
#include "citizens/persons.h"
#include "citizens/walking.h"
#include "police/officers.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "world/random.h"
#include "world/saturating.h"

namespace brackmoor {
namespace {

/// The meter loses the square of this, in per cent.
constexpr int cost_of_warning_an_innocent = 5;
/// What a warning divides a criminal's notoriety by.
constexpr u8 warning_effect = 8;

/// The crime that the officer investigates, if it is the prisoner's; else any of his.
std::optional<CrimeId> find_prisoner_crime(const World& world, OfficerId officer,
                                           MobileId prisoner) {
    const auto investigated = world[officer].crime;
    if (investigated && world[*investigated].criminal == prisoner) {
        return investigated;
    }
    return find_crime_by_criminal(world, prisoner);
}

bool is_worth_driving(const World& world, const Mobile& car, Cell from) {
    // Squared distances rank like plain ones. The comparison is strict, so with car and precinct
    // equally far he walks.
    return !world.map[car.position].has(CellFlag::pspc) &&
           calc_map_distance_sq(from, car.position) < calc_map_distance_sq(from, precinct_door);
}

} // namespace

bool is_target_of_other_officer(const World& world, MobileId person, OfficerId officer) {
    for (const OfficerId other : all<OfficerId>) {
        if (other != officer && world[other].target_person == person) {
            return true;
        }
    }
    return false;
}

bool can_deal_with_people(const World& world) {
    const OfficerId officer = world.selected_officer;
    return world[officer].available && !is_riding(world[person_of(officer)]);
}

bool approach_person(World& world, Events& events, MobileId id) {
    const OfficerId officer = world.selected_officer;
    Mobile& suspect = world[id];
    if (!can_deal_with_people(world) || is_inside_train(suspect) ||
        is_target_of_other_officer(world, id, officer)) {
        return false;
    }
    // The old target has to go before the new one is stored, since the drop is told the officer
    // and not whom to let go.
    drop_target_person(world, officer);
    world[officer].target_person = id;
    suspect.draw_mode = DrawMode::normal;

    const Reaction reaction =
        react_to_challenge(world, events, id, get_backup_strength(world, officer));
    const bool stays = reaction != Reaction::flees && reaction != Reaction::resists;
    // Both flags are written either way: one who flees or resists loses any left from before, so
    // warn_held_person does not take him for held. He stays the officer's target all the same,
    // while the officer waits instead of walking up.
    suspect.flags.assign({MobileFlag::stopped, MobileFlag::in_custody}, stays);

    Mobile& person = get_officer_person(world);
    person.flags.clear(MobileFlag::stopped);
    person.state = stays ? OfficerState::approaching : OfficerState::waiting;
    return true;
}

void release_target_person(World& world) {
    const auto target = get_selected_officer(world).target_person;
    drop_target_person(world, world.selected_officer);
    // The copy outlives the drop. Without the test for death, a body would get up and walk.
    if (target && world[*target].state != PersonState::dead) {
        world[*target].state = PersonState::walking;
        world[*target].draw_mode = DrawMode::normal;
    }
}

void warn_held_person(World& world, Events& events, MobileId id) {
    Mobile& person = world[id];
    if (!person.has(MobileFlag::stopped)) {
        release_target_person(world);
        events.show_status_text(Text::warn_whom);
    } else if (person.state == PersonState::dead) {
        // The dead are tested for before the wanted, so a dead criminal is not let go by a
        // warning: he remains the target.
        events.show_status_text(pick_one_of_four(world, Text::get_the_coroner_lines));
    } else if (is_wanted_criminal(world, id)) {
        // Whole division: 100 becomes 12, and anything below 8 becomes 0.
        person.notoriety /= warning_effect;
        release_target_person(world);
        events.show_status_text(pick_one_of_four(world, Text::warnings_to_criminal));
    } else {
        cut_rating(world, cost_of_warning_an_innocent);
        release_target_person(world);
        events.show_status_text(pick_one_of_four(world, Text::warned_protests));
        add_saturating(get_selected_officer(world).warnings, 1);
    }
}

bool arrest_target(World& world) {
    const auto target = get_selected_officer(world).target_person;
    if (!target || !can_deal_with_people(world)) {
        return false;
    }
    Mobile& prisoner = world[*target];
    prisoner.flags.set(MobileFlag::arrested);
    prisoner.state = PersonState::prisoner;
    credit_arrest(world);
    // He is sent to the car only when that is worth it; if it is not, or he cannot be sent, the
    // prisoner is still taken, on foot.
    if (is_worth_driving(world, get_officer_car(world), prisoner.position) &&
        send_officer_to_car(world, world.selected_officer)) {
        get_officer_person(world).state = OfficerState::escorting_to_car;
    } else {
        escort_to_precinct(get_officer_person(world));
    }
    return true;
}

void credit_arrest(World& world) {
    OfficerRecord& record = get_selected_officer(world);
    const bool is_assisted = get_backup_strength(world, world.selected_officer) != 0;
    add_saturating(is_assisted ? record.assisted_arrests : record.solo_arrests, 1);
}

// Works on the figure it is given, so it serves whichever officer has the prisoner, selected or
// not.
void escort_to_precinct(Mobile& officer_person) {
    officer_person.state = OfficerState::escorting_to_precinct;
    set_walk_target(officer_person, precinct_door);
}

void deliver_prisoner(World& world, Events& events, OfficerId officer, MobileId id) {
    world[person_of(officer)].state = OfficerState::waiting;
    drop_target_person(world, officer);
    Mobile& prisoner = world[id];
    if (const auto crime = find_prisoner_crime(world, officer, id)) {
        // Set after the drop, so whatever that did to him, he ends up standing and held for the
        // court.
        prisoner.state = PersonState::standing;
        prisoner.flags.set(MobileFlag::stopped);
        queue_court_case(world, {officer, *crime});
    } else {
        // A criminal none of whose crimes is open goes free as an innocent does, and costs as much:
        // his own kind would charge up to the whole meter for a crime nobody has reported.
        lower_rating(world, innocent_kind);
        events.show_status_text(Text::innocent_released);
    }
}

} // namespace brackmoor
