// The nine officers' records, and which of them the player's orders go to.
#pragma once

#include "world/world.h"

namespace brackmoor {

/// Everybody available, with a clean sheet and his base menu; the first is selected.
void init_officers(World& world);

/// The view follows him from now on. It does not ask whether he is available.
void set_selected_officer(World& world, OfficerId officer);

constexpr OfficerRecord& get_selected_officer(World& world) {
    return world[world.selected_officer];
}

constexpr Mobile& get_officer_person(World& world) {
    return world[person_of(world.selected_officer)];
}

constexpr Mobile& get_officer_car(World& world) {
    return world[car_of(world.selected_officer)];
}

/// Of an officer's person: in his car, with a prisoner or without.
constexpr bool is_riding(const Mobile& person) {
    return person.state == OfficerState::riding ||
           person.state == OfficerState::riding_with_prisoner;
}

/// Of an officer's person: bringing a prisoner in, on foot or by car.
constexpr bool is_escorting(const Mobile& person) {
    return person.state == OfficerState::escorting_to_car ||
           person.state == OfficerState::escorting_to_precinct ||
           person.state == OfficerState::riding_with_prisoner;
}

} // namespace brackmoor
