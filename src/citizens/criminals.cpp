/*
 * Drives the criminals one step at a time through a state machine. Each picks a hiding place in
 * his zone, walks there, waits for his chance, pursues a victim or a robbery site, commits the
 * crime and starts again. Robbers hide indoors for a while first, and challenges from the police
 * lead into the fleeing and shooting states. The state is stored under different numbers for petty
 * thieves, so waiting and pursuing must go through get_criminal_state and set_criminal_state.
 */
#include "citizens/criminals.h"

#include "citizens/challenge.h"
#include "citizens/persons.h"
#include "citizens/walking.h"
#include "world/random.h"
#include "world/saturating.h"

namespace brackmoor {
namespace {

using enum CrimeType;

constexpr u8 strolling_period = 12;
constexpr u8 pursuing_period = 7;
constexpr u16 steps_in_hiding = 2000;
constexpr int murder_hour = 23;

struct CriminalGroup {
    int count;
    CrimeType type;
};

// Dealt out in this order to consecutive criminals. The counts add up to 42 and must not exceed
// criminals.count, because init_criminals takes an id for each member.
constexpr std::array<CriminalGroup, 15> criminal_groups{{
    {3, bag_snatching},
    {3, mugging},
    {2, drugs},
    {3, bag_snatching},
    {3, pick_pocketing},
    {1, drugs},
    {4, bag_snatching},
    {3, pick_pocketing},
    {2, drugs},
    {3, mugging},
    {3, armed_robbery},
    {4, mugging},
    {4, pick_pocketing},
    {2, serial_murder},
    {2, random_murder},
}};

// By crime type.
constexpr std::array<u8, crime_type_count> initial_notoriety{0, 0, 0, 0, 6, 7, 12, 10};
constexpr std::array<u8, crime_type_count> notoriety_per_crime{0, 1, 1, 1, 2, 3, 5, 4};

// Relies on the petty thefts coming first in CrimeType, up to pick_pocketing.
constexpr bool is_petty_theft(CrimeType type) {
    return type <= pick_pocketing;
}

/// From a state to the number that is stored for it, and back.
constexpr CriminalState renumbered(CrimeType type, CriminalState state) {
    using enum CriminalState;
    // Petty thieves have waiting and pursuing swapped. Swapping twice gives the original back, so
    // one function serves both directions; all other states pass unchanged.
    if (!is_petty_theft(type) || (state != waiting && state != pursuing)) {
        return state;
    }
    return state == waiting ? pursuing : waiting;
}

void walk_criminal(World& world, Mobile& criminal) {
    if (is_at_destination(criminal)) {
        criminal.flags.clear(MobileFlag::has_target);
    } else {
        step_walker(world, criminal);
    }
}

/// One try a step.
void pick_spot_in_zone(World& world, Mobile& criminal) {
    // An unsuitable cell leaves him in picking_spot, so he draws another at his next step.
    const Cell spot = zone_origin(criminal.Spr_Zone) + pick_cell_in_square(world, zone_size);
    if (is_hiding_place(world.map[spot])) {
        set_walk_target(criminal, spot);
        criminal.state = CriminalState::walking_to_spot;
        walk_criminal(world, criminal);
    }
}

// Random murderers go by the clock alone and ignore crime_delay. For the others the delay runs
// down only while they wait: a delay of 2 refuses twice and strikes on the third call.
bool is_time_to_strike(const World& world, Mobile& criminal) {
    if (criminal.crime_kind == random_murder) {
        return world.game_clock.hour == murder_hour;
    }
    if (criminal.crime_delay == 0) {
        return true;
    }
    --criminal.crime_delay;
    return false;
}

void wait_for_chance(World& world, Mobile& criminal) {
    if (!is_time_to_strike(world, criminal)) {
        return;
    }
    if (criminal.crime_kind == armed_robbery) {
        criminal.robbery_site = static_cast<u8>(get_random(world) % robbery_sites.size());
        set_walk_target(criminal, robbery_sites[criminal.robbery_site]);
    } else {
        criminal.victim = pick_victim(world, criminal);
        // The delay stays at zero when no victim is found, so he looks again at his next step.
        if (!criminal.victim) {
            return;
        }
    }
    // Goes through the renumbering, since pursuing is stored differently for petty thieves.
    set_criminal_state(criminal, CriminalState::pursuing);
    criminal.step_period = pursuing_period;
}

void stroll_off(Mobile& criminal) {
    criminal.state = CriminalState::picking_spot;
    criminal.step_period = strolling_period;
}

void give_up_pursuit(Mobile& criminal) {
    criminal.flags.clear(MobileFlag::has_target);
    stroll_off(criminal);
}

// Ends the pursuit before reporting, and starts the next delay. Callers that want another state
// than picking_spot must set it afterwards.
void commit_crime(World& world, Events& events, MobileId id, MobileId victim) {
    Mobile& criminal = world[id];
    if (is_petty_theft(criminal.crime_kind)) {
        give_up_pursuit(criminal);
    } else {
        stroll_off(criminal);
    }
    // Saturates, so a long career cannot wrap his notoriety round to a small number.
    add_saturating(criminal.notoriety, notoriety_per_crime[number_of(criminal.crime_kind)]);
    report_crime(world, events, criminal.crime_kind, victim, id);
    criminal.crime_delay = world.crime_interval;
}

bool is_out_of_reach(const Mobile& victim) {
    return victim.state == PersonState::dead || is_inside_train(victim) ||
           victim.has(MobileFlag::in_custody);
}

void attack(Mobile& victim, CrimeType type) {
    if (is_murder(type)) {
        victim.state = PersonState::dead;
        set_walker_frame(victim);
    } else {
        knock_down_person(victim, down_when_robbed);
    }
}

void pursue_victim(World& world, Events& events, MobileId id) {
    Mobile& criminal = world[id];
    // Checked at every step, because the victim may die, board a train or be taken into custody
    // during the chase.
    if (!criminal.victim || is_out_of_reach(world[*criminal.victim])) {
        give_up_pursuit(criminal);
        return;
    }
    Mobile& victim = world[*criminal.victim];
    const CellFlags here = world.map[criminal.position];
    // Sharing a cell is not enough: on a road or in a hiding place he holds back and keeps
    // following.
    if (criminal.position == victim.position && !is_road(here) && !here.has(CellFlag::hide)) {
        attack(victim, criminal.crime_kind);
        commit_crime(world, events, id, *criminal.victim);
    } else {
        // The target is renewed at each step because the victim moves.
        set_walk_target(criminal, victim.position);
        walk_criminal(world, criminal);
    }
}

/// A robbery has no victim in the street, so any name will do for the report.
MobileId pick_witness(World& world, MobileId robber) {
    const int number = get_random(world);
    const MobileId witness = pedestrians[number % pedestrians.count];
    // If the draw falls on the robber himself, the next pedestrian is named, wrapping from the
    // last to the first.
    return witness != robber ? witness : pedestrians[(number + 1) % pedestrians.count];
}

void go_to_robbery_site(World& world, Events& events, MobileId id) {
    Mobile& robber = world[id];
    // The remainder keeps the stored number inside the list of sites.
    set_walk_target(robber, robbery_sites[robber.robbery_site % robbery_sites.size()]);
    if (!is_at_destination(robber)) {
        walk_criminal(world, robber);
        return;
    }
    commit_crime(world, events, id, pick_witness(world, id));
    // Must follow commit_crime, which has just set picking_spot. He then stays hidden for 2000 of
    // his steps.
    robber.state = CriminalState::hiding;
    robber.draw_mode = DrawMode::hidden;
    robber.timer = steps_in_hiding;
}

void hide_after_robbery(Mobile& robber) {
    // Decrements before testing, so the timer has to be above zero on entry; go_to_robbery_site
    // sets it.
    if (--robber.timer == 0) {
        robber.state = CriminalState::picking_spot;
        robber.draw_mode = DrawMode::normal;
    }
}

// Arrival is tested before walking, so the new state begins on the step after he gets there.
void walk_then(World& world, Mobile& criminal, CriminalState on_arrival) {
    if (is_at_destination(criminal)) {
        set_criminal_state(criminal, on_arrival);
    } else {
        walk_criminal(world, criminal);
    }
}

// Victims come from the criminal's own zone and must not be chosen already; bag snatchers take
// only women.
bool is_possible_victim(const Mobile& person, const Mobile& criminal) {
    return !person.flags.has_any({MobileFlag::criminal, MobileFlag::victim_chosen}) &&
           compute_zone(person.position) == criminal.Spr_Zone &&
           person.state != PersonState::lying && !is_out_of_reach(person) &&
           (criminal.crime_kind != bag_snatching || person.face_word.is_female());
}

} // namespace

CriminalState get_criminal_state(const Mobile& criminal) {
    return renumbered(criminal.crime_kind, criminal.state.as<CriminalState>());
}

void set_criminal_state(Mobile& criminal, CriminalState state) {
    criminal.state = renumbered(criminal.crime_kind, state);
}

void init_criminals(World& world) {
    // Spreads the first crimes over one interval. The number is already incremented when the delay
    // is computed, so with a stagger of 20 the first criminal waits 20, the second 40.
    const int stagger = world.crime_interval / criminals.count;
    int number = 0;
    for (const CriminalGroup& group : criminal_groups) {
        for (int member = 0; member < group.count; ++member) {
            Mobile& criminal = world[criminals[number++]];
            criminal.flags.set(MobileFlag::criminal);
            criminal.state = CriminalState::picking_spot;
            criminal.crime_kind = group.type;
            criminal.notoriety = initial_notoriety[number_of(group.type)];
            criminal.crime_delay = static_cast<u16>(number * stagger);
            // His home zone is where he stands now, so positions must be set before this runs.
            criminal.Spr_Zone = compute_zone(criminal.position);
        }
    }
}

void step_criminal(World& world, Events& events, MobileId id) {
    Mobile& criminal = world[id];
    // Switches on the translated state; the raw one would send petty thieves into the wrong
    // branch.
    switch (get_criminal_state(criminal)) {
    case CriminalState::picking_spot:
        return pick_spot_in_zone(world, criminal);
    case CriminalState::walking_to_spot:
        return walk_then(world, criminal, CriminalState::waiting);
    case CriminalState::waiting:
        return wait_for_chance(world, criminal);
    case CriminalState::pursuing:
        return criminal.crime_kind == armed_robbery ? go_to_robbery_site(world, events, id)
                                                    : pursue_victim(world, events, id);
    case CriminalState::hiding:
        return hide_after_robbery(criminal);
    case CriminalState::lying:
        return recover_from_knockdown(world, criminal);
    case CriminalState::fleeing:
        return walk_then(world, criminal, CriminalState::picking_spot);
    case CriminalState::shooting:
        return shoot_nearby_person(world, events, criminal);
    case CriminalState::dead:
    case CriminalState::prisoner:
        return;
    }
}

std::optional<MobileId> pick_victim(World& world, const Mobile& criminal) {
    // Has room for every pedestrian, so the count cannot run past the end.
    std::array<MobileId, pedestrians.count> candidates;
    std::size_t count = 0;
    for (const MobileId id : pedestrians) {
        if (is_possible_victim(world[id], criminal)) {
            candidates[count++] = id;
        }
    }
    // Returns before the draw, since a remainder by zero is undefined; no random number is used up
    // either.
    if (count == 0) {
        return std::nullopt;
    }
    const MobileId victim = candidates[get_random(world) % count];
    // Reserves the victim, so that no other criminal picks the same person.
    world[victim].flags.set(MobileFlag::victim_chosen);
    return victim;
}

} // namespace brackmoor
