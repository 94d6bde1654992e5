/*
 * Gives road vehicles their common life: placing them on the map, running one step according to
 * their state, and choosing the image that shows the result. A step may raise flags for turning or
 * overtaking, and `set_vehicle_frame` reads them afterwards, so the two are called in that order.
 * The civilian cars are the kind handled here, with `drive_vehicle` as their step along the open
 * road.
 */
#include "traffic/vehicles.h"

#include "traffic/driving.h"
#include "traffic/junctions.h"
#include "traffic/parking.h"
#include "world/random.h"

namespace brackmoor {
namespace {

// A look's first eight images go round the compass from north; four of each of these follow.
constexpr int compass_points = 8;
constexpr int first_overtaking_image = 8;
constexpr int first_parked_image = 12;

constexpr u8 civilian_step_period = 20;
constexpr std::array car_looks{0, 2, 3, 4, 5, 6, 4, 8, 9, 10, 11, 13, 13, 0, 2, 3};

// A turn outranks the parked and yielding image, which outranks overtaking.
int choose_image(const Mobile& vehicle) {
    const int heading = number_of(vehicle.heading);
    if (vehicle.has(MobileFlag::turning)) {
        // Half-way round from the heading that it had before.
        const int lag = vehicle.has(MobileFlag::turn_anticlockwise) ? 1 : compass_points - 1;
        // Headings count clockwise and compass images are twice as fine. A clockwise turn into
        // heading 1 gives (2 + 7) % 8 = 1, between images 0 and 2. The lag is 7 rather than -1 so
        // that heading 0 gives 7 and not a negative remainder.
        return (2 * heading + lag) % compass_points;
    }
    if (vehicle.flags.has_any({MobileFlag::parked, MobileFlag::yielding})) {
        return first_parked_image + heading;
    }
    return vehicle.has(MobileFlag::overtaking) ? first_overtaking_image + heading : 2 * heading;
}

} // namespace

// `drive` is called only in the state `driving`; the other states behave alike for every kind of
// vehicle.
void step_vehicle(World& world, Events& events, Mobile& vehicle, DrivingStep drive) {
    // These flags describe a single step, so the last one's must go before the new step can raise
    // its own.
    vehicle.flags.clear(
        {MobileFlag::overtaking, MobileFlag::turning, MobileFlag::turn_anticlockwise});
    switch (vehicle.state.as<VehicleState>()) {
    case VehicleState::driving:
        return drive(world, events, vehicle);
    case VehicleState::changing_lane_left:
        return change_lane(world.map, vehicle, left_of(vehicle.heading));
    case VehicleState::changing_lane_right:
        return change_lane(world.map, vehicle, right_of(vehicle.heading));
    case VehicleState::crossing_junction:
        return cross_junction(world.map, vehicle);
    case VehicleState::parked:
        return stay_parked(vehicle);
    case VehicleState::entering_car_park:
        return enter_car_park(world.map, vehicle);
    case VehicleState::turning_into_space:
        return turn_into_parking_space(world.map, vehicle);
    case VehicleState::leaving_space:
        return leave_parking_space(world.map, vehicle);
    case VehicleState::leaving_car_park:
        return exit_car_park(world.map, vehicle);
    }
}

void set_vehicle_frame(Mobile& vehicle) {
    show_image(vehicle, choose_image(vehicle));
    // The turning flags are spent once the image is chosen, so a second call without a step shows
    // the plain heading. The overtaking flag stays until the next step.
    vehicle.flags.clear({MobileFlag::turning, MobileFlag::turn_anticlockwise});
}

// If no free road is found, the random cell itself is returned, whatever lies there.
Cell pick_random_road_cell(World& world) {
    const Cell start = pick_cell_in_square(world, map_size);
    return find_free_road(world.map, start).value_or(start);
}

void place_vehicle_on_random_road(World& world, Mobile& vehicle, Sprite look) {
    // Wipes the whole record, including the old position, without touching the map. A vehicle that
    // still marks a cell must have that mark cleared by the caller first.
    vehicle = {};
    vehicle.sprite_base = look;
    vehicle.position = pick_random_road_cell(world);
    vehicle.heading = lane_direction(world.map[vehicle.position]);
    world.map[vehicle.position].set(CellFlag::car);
    set_vehicle_frame(vehicle);
}

void init_roaming_vehicle(World& world, Mobile& vehicle, Sprite look) {
    place_vehicle_on_random_road(world, vehicle, look);
    // Has to come after the placing, which would wipe the target.
    vehicle.target = pick_random_road_cell(world);
}

void send_vehicle_to(Mobile& vehicle, Cell destination) {
    vehicle.target = destination;
    vehicle.flags.set(MobileFlag::ordered);
}

void init_civilian_cars(World& world) {
    for (const MobileId id : civilian_cars) {
        const int number = civilian_cars.countdown_of(id);
        // The looks repeat every 16 cars: number 16 is model 0 again.
        const std::size_t model = number % car_looks.size();
        Mobile& car = world[id];
        init_roaming_vehicle(world, car,
                             Sprite::civilian_car + car_looks[model] * images_per_vehicle);
        // Pace and flags are set last because `init_roaming_vehicle` starts from an empty record.
        set_staggered_pace(car, civilian_step_period, number);
        // The look does not give a reckless driver away, since model 13 shares look 0 with model
        // 0.
        car.flags.assign(MobileFlag::reckless, model == 0);
    }
}

void update_civilian_cars(World& world, Events& events) {
    for (const MobileId id : civilian_cars) {
        // The image changes only with a step, so a turning image stays up until the car's next
        // one.
        if (is_step_due(world[id])) {
            step_vehicle(world, events, world[id], drive_vehicle);
            set_vehicle_frame(world[id]);
        }
    }
}

} // namespace brackmoor
