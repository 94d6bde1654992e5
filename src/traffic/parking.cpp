/*
 * Parks vehicles at the kerb or in a car park and brings them back to the road. At the kerb a
 * vehicle swaps its car mark for pcar; in a car park it keeps the car mark. There the states run
 * from entering_car_park through turning_into_space, parked, leaving_space and leaving_car_park to
 * driving, one cell a step. The aisle is driven northward and the spaces lie to its west.
 */
#include "traffic/parking.h"

#include "traffic/driving.h"

namespace brackmoor {
namespace {

constexpr Cell up_the_aisle = step_of(Heading::north);
constexpr Cell into_a_space = step_of(Heading::west);

void rejoin_road(Mobile& vehicle) {
    vehicle.state = VehicleState::driving;
    vehicle.heading = Heading::east;
}

} // namespace

void request_pull_in(World& world, Events& events, Mobile& vehicle) {
    // A request made in another state is dropped, not remembered.
    if (vehicle.state == VehicleState::driving && !vehicle.has(MobileFlag::yielding)) {
        vehicle.flags.set(MobileFlag::pull_in);
        pull_in_at_kerb(world, events, vehicle);
    }
}

void pull_in_at_kerb(World& world, Events& events, Mobile& vehicle) {
    CellFlags& here = world.map[vehicle.position];
    // While the kerb does not suit, pull_in stays set, so drive_vehicle comes back here from the
    // next cell.
    if (!is_pavement(read_cell_right(world.map, vehicle)) ||
        here.has_any({CellFlag::tcrs, CellFlag::pcar})) {
        continue_driving(world, events, vehicle);
        return;
    }
    // It leaves the lane free: others drive through this cell.
    here.clear(CellFlag::car);
    here.set(CellFlag::pcar);
    vehicle.state = VehicleState::parked;
    vehicle.flags.clear(MobileFlag::pull_in);
    vehicle.flags.set(MobileFlag::parked);
}

void stay_parked(Mobile& vehicle) {
    // The first pass of a destination after parking thus counts as 1 again and gives a short
    // detour.
    vehicle.pass_count = 0;
}

void unpark_vehicle(CityMap& map, Mobile& vehicle) {
    if (vehicle.state != VehicleState::parked) {
        return;
    }
    vehicle.flags.clear(MobileFlag::parked);
    CellFlags& here = map[vehicle.position];
    if (here.has(CellFlag::pspc)) {
        vehicle.state = VehicleState::leaving_space;
    } else {
        // It holds no cell until it has moved.
        here.clear(CellFlag::pcar);
        vehicle.state = VehicleState::driving;
    }
}

void check_car_park_entrance(const CityMap& map, Mobile& vehicle) {
    if (!map[vehicle.position].has(CellFlag::cent)) {
        return;
    }
    if (vehicle.carpark_skip != 0) {
        --vehicle.carpark_skip;
    } else {
        vehicle.state = VehicleState::entering_car_park;
        vehicle.heading = Heading::north;
    }
}

void enter_car_park(CityMap& map, Mobile& vehicle) {
    const Cell next = wrapped(vehicle.position + up_the_aisle);
    if (map[next].has(CellFlag::car)) {
        return;
    }
    // The space is sought beside the next cell, because that is where the vehicle will stand after
    // this step's move.
    const CellFlags beside = map.peek(next + into_a_space);
    if (is_road(map[next])) {
        // This aisle was full: next time round it drives past one entrance more.
        rejoin_road(vehicle);
        // After the second full aisle both are 2, so two entrances are passed and the third is
        // taken. They are set before the move, which may itself count an entrance.
        vehicle.carpark_skip = ++vehicle.carpark_misses;
    } else if (beside.has(CellFlag::pspc) && !beside.has(CellFlag::car)) {
        vehicle.state = VehicleState::turning_into_space;
    }
    move_vehicle_into_cell(map, vehicle, next);
}

// Into and out of a space a car looks for nobody, as nobody else can be there; it still stops for
// a road block.
void turn_into_parking_space(CityMap& map, Mobile& vehicle) {
    if (map[wrapped(vehicle.position + into_a_space)].has(CellFlag::rblk)) {
        return;
    }
    vehicle.state = VehicleState::parked;
    vehicle.heading = Heading::west;
    move_vehicle_into_cell(map, vehicle, vehicle.position + into_a_space);
}

void leave_parking_space(CityMap& map, Mobile& vehicle) {
    if (map[wrapped(vehicle.position - into_a_space)].has(CellFlag::rblk)) {
        return;
    }
    vehicle.state = VehicleState::leaving_car_park;
    vehicle.heading = Heading::north;
    move_vehicle_into_cell(map, vehicle, vehicle.position - into_a_space);
}

void exit_car_park(CityMap& map, Mobile& vehicle) {
    const Cell next = wrapped(vehicle.position + up_the_aisle);
    if (map[next].has(CellFlag::car)) {
        return;
    }
    if (is_road(map[next])) {
        rejoin_road(vehicle);
        // This comes before the move, which would otherwise check the road cell for an entrance
        // and could turn the vehicle back in.
        vehicle.flags.clear(MobileFlag::seek_carpark);
    }
    move_vehicle_into_cell(map, vehicle, next);
}

} // namespace brackmoor
