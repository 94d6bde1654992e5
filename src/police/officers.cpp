/*
 * Steps the officers on the map as state machines, from waiting and walking to riding, escorting
 * and resting. At each due step update_officers_on_foot calls step_officer_on_foot, which picks a
 * handler by state; the handler does one step's work and may set the state for the next. A walk to
 * the car ends in board_car, after which the officer copies his car's position until he steps out.
 * An officer with a target person first approaches and holds him, or brings him in as a prisoner
 * by foot or car. The base menu is changed at the same moment as he gets in or out, so the two
 * must stay together.
 */
#include "police/officers.h"

#include "citizens/persons.h"
#include "citizens/walking.h"
#include "police/crewmen.h"
#include "police/roster.h"
#include "police/suspects.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/random.h"

namespace brackmoor {
namespace {

constexpr u8 officer_step_period = 6;
// Counted in the officer's own steps, not in ticks, because rest_at_precinct runs only when a step
// is due.
constexpr u16 steps_of_rest = 1000;

/// What a base menu has on foot, and has in its place in the car.
struct MenuSwap {
    MenuItem on_foot;
    MenuItem in_car;
};

// Read in both directions: board_car puts in_car in the place of on_foot, and step_out_of_car does
// the reverse. An item with no counterpart, such as the siren, is added or removed separately
// there.
constexpr std::array<MenuSwap, 3> menu_swaps{{
    {MenuItem::walk_to_destination, MenuItem::drive_to_destination},
    {MenuItem::go_to_car, MenuItem::leave_car},
    {MenuItem::foot_direction_menu, MenuItem::car_direction_menu},
}};

// For an officer, Spr_Zone holds his own number, stored by init_officers_on_foot, and not a zone.
// A number out of range is only reported; the stack itself is found by `officer`, so the caller
// still gets one.
MenuStack& get_officer_menu_stack(World& world, Events& events, OfficerId officer) {
    if (world[person_of(officer)].Spr_Zone.index >= OfficerId::count) {
        events.report_bad_officer_number();
    }
    return world[officer].menus;
}

// Decides whether the player hears of what happens to this officer: the handlers raise their
// events only if he is selected and the map view is on.
bool is_being_watched(const World& world, OfficerId officer) {
    return officer == world.selected_officer && world.map_view.is_on();
}

/// As far as he can go that way.
Cell walk_edge_target(Cell from, Heading direction) {
    // For a step along one axis the sum of x and y is its sign. From {40, 20} a step of {-1, 0}
    // gives the target {1, 20}, and a step of {1, 0} gives {map_size - 1, 20}.
    const int edge = step_of(direction).x + step_of(direction).y < 0 ? 1 : map_size - 1;
    return is_east_west(direction) ? Cell{edge, from.y} : Cell{from.x, edge};
}

// There is one order for the whole world, so an officer who is not selected must leave it alone.
// Taking it makes him walk whatever he did before, which also ends an approach, a hold or a walk
// to his car.
void take_direction_order(World& world, OfficerId officer) {
    if (!world.direction_order || officer != world.selected_officer) {
        return;
    }
    const Heading direction = *world.direction_order;
    // Cleared as it is taken, so that one order is carried out once and not again at each step.
    world.direction_order.reset();
    Mobile& person = world[person_of(officer)];
    person.state = OfficerState::walking;
    set_walk_target(person, walk_edge_target(person.position, direction));
    // If the next cell that way is blocked he keeps his old heading, but the target and the
    // walking state stand.
    if (is_direction_walkable(world.map, person, direction)) {
        person.heading = direction;
    }
}

// The order is taken first because it can replace the target, and the arrival test must use the
// new one. On arrival the state stays walking; the stopped flag is what makes step_officer_on_foot
// treat him as waiting.
void walk_one_step(World& world, OfficerId officer) {
    take_direction_order(world, officer);
    Mobile& person = world[person_of(officer)];
    if (is_at_destination(person)) {
        person.flags.clear(MobileFlag::has_target);
        person.flags.set(MobileFlag::stopped);
    } else {
        step_walker(world, person);
    }
}

/// `hold_count` starts at 0 and wraps, so a hold lasts 256 steps.
void hold_target_person(World& world, OfficerId officer) {
    // An order taken here has already set the state to walking, so the hold is not continued at
    // his next step.
    take_direction_order(world, officer);
    Mobile& person = world[person_of(officer)];
    if (--person.hold_count == 0) {
        person.state = OfficerState::walking;
        drop_target_person(world, officer);
    }
}

// Runs at each step of an approach. The target is set anew from the suspect's present position, so
// a suspect who moves is followed. Once both are in the same cell the suspect is taken into
// custody and the hold begins.
void go_to_target_person(World& world, Events& events, OfficerId officer, MobileId suspect) {
    Mobile& person = world[person_of(officer)];
    if (person.position != world[suspect].position) {
        set_walk_target(person, world[suspect].position);
        walk_one_step(world, officer);
        return;
    }
    world[suspect].flags.set(MobileFlag::in_custody);
    person.state = OfficerState::holding;
    person.hold_count = 0;
    if (is_being_watched(world, officer)) {
        events.suspect_reached(suspect);
    }
}

// Shared by an officer alone and one with a prisoner. It leaves the state at riding, so
// board_with_prisoner has to set its own state afterwards.
void board_car(World& world, Events& events, OfficerId officer) {
    MenuLevel& menu = get_officer_menu_stack(world, events, officer).base();
    for (const MenuSwap swap : menu_swaps) {
        replace_menu_item(menu, swap.on_foot, swap.in_car);
    }
    remove_menu_item(menu, MenuItem::suspect_menu);
    add_menu_item(menu, MenuItem::siren);

    Mobile& person = world[person_of(officer)];
    person.state = OfficerState::riding;
    get_in(world.map, person);
    events.play_sound_effect(Effect::car_door);
}

// Undoes board_car. The park item is removed too, since drive_to_building may have led to it being
// offered while he was in the car.
void step_out_of_car(World& world, Events& events, OfficerId officer) {
    MenuLevel& menu = get_officer_menu_stack(world, events, officer).base();
    for (const MenuSwap swap : menu_swaps) {
        replace_menu_item(menu, swap.in_car, swap.on_foot);
    }
    remove_menu_item(menu, MenuItem::park);
    remove_menu_item(menu, MenuItem::siren);
    add_menu_item(menu, MenuItem::suspect_menu);

    Mobile& person = world[person_of(officer)];
    person.state = OfficerState::walking;
    // With this flag he is handled as waiting although his state is walking, so he stands beside
    // the car instead of making for an old target.
    person.flags.set(MobileFlag::stopped);
    get_out_of(world.map, person, world[car_of(officer)]);
}

void walk_to_car_and_board(World& world, Events& events, OfficerId officer) {
    if (!is_at_destination(world[person_of(officer)])) {
        walk_one_step(world, officer);
        return;
    }
    board_car(world, events, officer);
    MapView& view = world.map_view;
    // The view passes from the man to his car only if it was on him; a view that follows somebody
    // else is left where it is.
    if (view.followed_mobile == person_of(officer) && view.is_on()) {
        view.followed_mobile = car_of(officer);
        events.followed_officer_boarded();
        events.orders_changed();
    }
}

/// The prisoner follows a step behind: he takes the place that his escort is about to leave.
void drag_prisoner(Mobile& prisoner, const Mobile& escort) {
    prisoner.position = escort.position;
    prisoner.quarter_step = escort.quarter_step;
    prisoner.heading = escort.heading;
    set_walker_frame(prisoner);
}

void board_with_prisoner(World& world, Events& events, OfficerId officer, Mobile& prisoner) {
    board_car(world, events, officer);
    // Replaces the riding state set by board_car. Without it deal_with_target would not be called
    // and the prisoner would be left behind.
    world[person_of(officer)].state = OfficerState::riding_with_prisoner;
    prisoner.draw_mode = DrawMode::hidden;

    Mobile& car = world[car_of(officer)];
    // The car has to leave its parked state here, because ride_with_prisoner takes a parked car as
    // a sign that the ride is over.
    unpark_vehicle(world.map, car);
    send_vehicle_to(car, car_park_approach);
    // Tells drive_police_car to look for the car park on reaching the approach cell, instead of
    // ending the drive there.
    car.flags.set(MobileFlag::return_to_carpark);
    if (is_being_watched(world, officer)) {
        events.followed_officer_boarded();
        events.orders_changed();
    }
}

// Used both at the end of the ride and when the player orders him out earlier. step_out_of_car
// leaves the officer walking with the stopped flag, so the escort order has to come after it.
void get_out_with_prisoner(World& world, Events& events, OfficerId officer, Mobile& prisoner) {
    step_out_of_car(world, events, officer);
    prisoner.draw_mode = DrawMode::normal;
    prisoner.state = PersonState::prisoner;
    escort_to_precinct(world[person_of(officer)]);
}

void ride_with_prisoner(World& world, Events& events, OfficerId officer, Mobile& prisoner) {
    const Mobile& car = world[car_of(officer)];
    Mobile& person = world[person_of(officer)];
    // Copied before the officer's position is brought up to date, so the prisoner stays one step
    // behind in the car as well.
    drag_prisoner(prisoner, person);
    person.position = car.position;
    if (car.state != VehicleState::parked) {
        return;
    }
    get_out_with_prisoner(world, events, officer, prisoner);
    if (is_being_watched(world, officer)) {
        events.selected_officer_got_out();
        events.orders_changed();
    }
}

// Called with an officer who is escorting, so the state tells which destination he has reached.
// After the riding case and the walk to the car, the last branch is left with
// escorting_to_precinct, and the prisoner is handed over.
void escort_prisoner(World& world, Events& events, OfficerId officer, MobileId prisoner) {
    const Mobile& person = world[person_of(officer)];
    if (is_riding(person)) {
        ride_with_prisoner(world, events, officer, world[prisoner]);
    } else if (!is_at_destination(person)) {
        // Must come before the officer's own step; copied after it, the prisoner would stand on
        // his escort's new place and not behind him.
        drag_prisoner(world[prisoner], person);
        walk_one_step(world, officer);
    } else if (person.state == OfficerState::escorting_to_car) {
        board_with_prisoner(world, events, officer, world[prisoner]);
    } else {
        deliver_prisoner(world, events, officer, prisoner);
    }
}

// Handles the four states that depend on target_person. If the target is gone, an officer in his
// car goes on riding and one on foot waits. is_escorting covers three of the states, so the last
// branch is the approach.
void deal_with_target(World& world, Events& events, OfficerId officer) {
    Mobile& person = world[person_of(officer)];
    const auto target = world[officer].target_person;
    if (!target) {
        // The coroner or the court has taken him meanwhile.
        person.state = is_riding(person) ? OfficerState::riding : OfficerState::waiting;
    } else if (is_escorting(person)) {
        escort_prisoner(world, events, officer, *target);
    } else {
        go_to_target_person(world, events, officer, *target);
    }
}

void rest_at_precinct(World& world, Events& events, OfficerId officer) {
    // Set to 1000 by return_officer_to_precinct, so the thousandth resting step makes him
    // available and visible again.
    if (--world[officer].rest_count == 0) {
        set_officer_available(world, events, officer, true);
        Mobile& person = world[person_of(officer)];
        person.draw_mode = DrawMode::normal;
        person.state = OfficerState::waiting;
    }
}

void step_officer_on_foot(World& world, Events& events, OfficerId officer) {
    Mobile& person = world[person_of(officer)];
    // The stopped flag goes before the stored state: a stopped officer only looks for a direction
    // order, whatever he was doing.
    switch (person.has(MobileFlag::stopped) ? OfficerState::waiting
                                            : person.state.as<OfficerState>()) {
    case OfficerState::walking:
        return walk_one_step(world, officer);
    case OfficerState::waiting:
        return take_direction_order(world, officer);
    case OfficerState::holding:
        return hold_target_person(world, officer);
    case OfficerState::walking_to_car:
        return walk_to_car_and_board(world, events, officer);
    case OfficerState::riding:
        // update_police_cars does the driving; his position only has to keep up with the car.
        person.position = world[car_of(officer)].position;
        return;
    case OfficerState::lying: // until the ambulance comes
        return;
    case OfficerState::resting:
        return rest_at_precinct(world, events, officer);
    case OfficerState::approaching:
    case OfficerState::escorting_to_car:
    case OfficerState::escorting_to_precinct:
    case OfficerState::riding_with_prisoner:
        return deal_with_target(world, events, officer);
    }
}

} // namespace

void init_officers_on_foot(World& world) {
    for (const OfficerId officer : all<OfficerId>) {
        const int number = all<OfficerId>.countdown_of(officer);
        Mobile& person = world[person_of(officer)];
        // Clears the flags as well, so init_officers must run later, or the is_officer flag that
        // it sets would be lost.
        person = {};
        person.Spr_Zone = ZoneId(officer.index);
        set_staggered_pace(person, world.fast_officers_flag ? 1 : officer_step_period, number);
        // Different starting quarters, like the staggered pace, keep the officers from moving in
        // lockstep.
        person.quarter_step = static_cast<u8>(number % steps_per_cell);
        person.decide_phase = 1;
        person.sprite_base = Sprite::officer;
        person.heading = heading_from(get_random(world));
        person.state = OfficerState::waiting;
        place_person_at(world.map, person, precinct_door);
        set_walker_frame(person);
    }
}

void update_officers_on_foot(World& world, Events& events) {
    for (const OfficerId officer : all<OfficerId>) {
        Mobile& person = world[person_of(officer)];
        if (is_step_due(person)) {
            step_officer_on_foot(world, events, officer);
            set_walker_frame(person);
        }
    }
}

// The car fills its own cell, so he is sent to the first walkable cell beside it, in the order
// north, south, east, west. With north and south blocked he goes to the east side even if the west
// side is nearer.
bool send_officer_to_car(World& world, OfficerId officer) {
    const Mobile& car = world[car_of(officer)];
    for (const Heading side : {Heading::north, Heading::south, Heading::east, Heading::west}) {
        if (is_direction_walkable(world.map, car, side)) {
            Mobile& person = world[person_of(officer)];
            set_walk_target(person, car.position + step_of(side));
            person.state = OfficerState::walking_to_car;
            return true;
        }
    }
    return false;
}

bool leave_car(World& world, Events& events) {
    const OfficerId officer = world.selected_officer;
    const Mobile& person = get_officer_person(world);
    if (!is_riding(person) || get_officer_car(world).state != VehicleState::parked) {
        return false;
    }
    const auto prisoner = world[officer].target_person;
    // A target alone does not make a prisoner: he may ride while target_person is set without
    // escorting anybody, and then he gets out alone.
    if (prisoner && is_escorting(person)) {
        get_out_with_prisoner(world, events, officer, world[*prisoner]);
    } else {
        step_out_of_car(world, events, officer);
    }
    return true;
}

// Resting and hidden go together: rest_at_precinct counts down rest_count and then undoes both,
// along with the unavailable mark.
void return_officer_to_precinct(World& world, OfficerId officer) {
    Mobile& person = world[person_of(officer)];
    place_person_at(world.map, person, precinct_door);
    person.state = OfficerState::resting;
    person.draw_mode = DrawMode::hidden;
    world[officer].available = false;
    world[officer].rest_count = steps_of_rest;
    drop_target_person(world, officer);
}

} // namespace brackmoor
