/*
 * Turns orders into movement for the officer or his car. Walking and driving to a building set a
 * target, while a bare direction becomes a far target for the car or a standing order for a
 * walker. Someone who is riding or escorting cannot be stopped or steered as a walker.
 */
#include "police/movement.h"

#include "citizens/walking.h"
#include "police/roster.h"
#include "police/suspects.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/buildings.h"

namespace brackmoor {
namespace {

/// As far as a driver can be sent before the other way round the map becomes the shorter one.
constexpr int direction_order_distance = map_size / 2 - 1;

bool is_free_on_foot(const Mobile& person) {
    return !is_riding(person) && !is_escorting(person);
}

} // namespace

void walk_to_building(World& world, BuildingId building) {
    Mobile& person = get_officer_person(world);
    set_walk_target(person, off_the_edge(get_building_region(building).corner));
    person.state = OfficerState::walking;
}

bool drive_to_building(World& world, BuildingId building) {
    Mobile& car = get_officer_car(world);
    send_vehicle_to(car, get_building_door(building));
    car.flags.clear(MobileFlag::return_to_carpark);
    // A car already under way only changes its destination. One that was parked must also leave
    // its place and be offered the park item again, and only then is the result true.
    if (car.state != VehicleState::parked) {
        return false;
    }
    unpark_vehicle(world.map, car);
    add_menu_item(get_selected_officer(world).menus.shown(), MenuItem::park);
    return true;
}

void head_in_direction(World& world, Heading direction) {
    Mobile& person = get_officer_person(world);
    if (person.state == OfficerState::riding) {
        Mobile& car = get_officer_car(world);
        unpark_vehicle(world.map, car);
        // On a map 100 cells across the distance would be 49, one short of the point where both
        // ways round are equal. Wrapping brings a target beyond the edge back onto the map.
        send_vehicle_to(car, wrapped(car.position + step_of(direction) * direction_order_distance));
    } else if (is_free_on_foot(person)) {
        release_target_person(world);
        person.state = OfficerState::walking;
        // Undoes `stop_walking`, which leaves the state at walking and holds him by this flag
        // alone.
        person.flags.clear(MobileFlag::stopped);
        world.direction_order = direction;
    }
}

void stop_walking(World& world) {
    if (Mobile& person = get_officer_person(world); is_free_on_foot(person)) {
        release_target_person(world);
        person.state = OfficerState::walking;
        person.flags.set(MobileFlag::stopped);
    }
}

} // namespace brackmoor
