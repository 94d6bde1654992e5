/*
 * Drives the officers' cars and shows their sirens. At each due step step_vehicle is handed
 * drive_police_car as the rule for driving, and the frame is chosen afterwards. The siren flag
 * links the parts: switch_siren_on sets it, a junction or an arrival clears it, and in between it
 * makes civilian cars yield and the car flash.
 */
#include "police/patrol_cars.h"

#include "traffic/driving.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"

namespace brackmoor {
namespace {

constexpr u8 police_car_step_period = 8;
constexpr int ticks_per_flash = 8;
constexpr int cars_per_reckless_one = 4;

constexpr std::array<Cell, police_cars.count> police_car_slots{
    {{39, 77}, {39, 78}, {39, 79}, {41, 77}, {41, 78}, {41, 79}, {43, 77}, {43, 78}, {43, 79}}};

void switch_siren_off(const World& world, Events& events, Mobile& car) {
    if (car.has(MobileFlag::siren)) {
        car.flags.clear(MobileFlag::siren);
        // The view follows the car only until its driver is selected anew; then it follows him.
        if (&car == &world[car_of(world.selected_officer)]) {
            events.stop_sound();
        }
    }
}

/// Only a civilian gives way, and not where the kerb is taken by a parked car or by drinkers.
bool make_car_ahead_yield(World& world, Mobile& car) {
    const Cell ahead = car.position + step_of(car.heading);
    const CellFlags cell = world.map.peek(ahead);
    if (!cell.has(CellFlag::car) || cell.has_any({CellFlag::drnk, CellFlag::pcar})) {
        return false;
    }
    // The map flag tells that some car is ahead but not which, so it is looked up by position. If
    // it is no civilian car the search fails and the police car has to treat it as an obstacle.
    for (const MobileId id : civilian_cars) {
        if (world[id].position == ahead) {
            world[id].flags.set(MobileFlag::yielding);
            set_vehicle_frame(world[id]);
            car.flags.set(MobileFlag::overtaking);
            return true;
        }
    }
    return false;
}

void drive_police_car(World& world, Events& events, Mobile& car) {
    // The order of the tests matters: at a junction the car obeys the stop line before anything
    // else, even if it is about to pull in or has arrived.
    if (world.map[car.position].has(CellFlag::junc)) {
        switch_siren_off(world, events, car);
        return wait_at_stop_line(world, events, car);
    }
    if (car.has(MobileFlag::pull_in)) {
        return pull_in_at_kerb(world, events, car);
    }
    if (check_arrival(car)) {
        switch_siren_off(world, events, car);
        if (!car.has(MobileFlag::return_to_carpark)) {
            return arrive_at_destination(world, events, car);
        }
        // A car that brings a prisoner does not end its drive here; it goes on below and looks for
        // the car park.
        car.flags.set(MobileFlag::seek_carpark);
    }
    // A copy for this step only, so the right to pass the car ahead has to be won again at the
    // next one.
    CellFlags in_the_way = obstacles;
    if (car.has(MobileFlag::siren) && make_car_ahead_yield(world, car)) {
        in_the_way.clear(CellFlag::car);
    }
    continue_driving(world, events, car, in_the_way);
}

void set_police_car_frame(const World& world, Mobile& car) {
    set_vehicle_frame(car);
    if (car.has(MobileFlag::siren)) {
        // Needs the plain frame that set_vehicle_frame has just chosen, or the shifts would add
        // up. In ticks 0 to 7 the image moves on by two sets of images_per_vehicle, in ticks 8 to
        // 15 by one set, and so on in turn.
        const int image = number_of(car.frame) - number_of(car.sprite_base);
        const int flash = world.tick_counter / ticks_per_flash % 2 == 0 ? 2 : 1;
        show_image(car, image + flash * images_per_vehicle);
    }
}

} // namespace

void init_police_cars(World& world) {
    for (const MobileId id : police_cars) {
        const int number = police_cars.countdown_of(id);
        Mobile& car = world[id];
        car = {};
        set_staggered_pace(car, world.fast_officers_flag ? 1 : police_car_step_period, number);
        car.sprite_base = Sprite::police_car;
        // One number in four is reckless: 4 and 8 are, 5 is not.
        car.flags.assign(MobileFlag::reckless, number % cars_per_reckless_one == 0);
        car.position = police_car_slots[police_cars.place_of(id)];
        car.heading = Heading::west;
        car.state = VehicleState::parked;
        // The car is put straight into its slot, so its cell must be marked here for others to see
        // it as taken.
        world.map[car.position].set(CellFlag::car);
        set_police_car_frame(world, car);
    }
}

void update_police_cars(World& world, Events& events) {
    for (const MobileId id : police_cars) {
        if (is_step_due(world[id])) {
            step_vehicle(world, events, world[id], drive_police_car);
            set_police_car_frame(world, world[id]);
        }
    }
}

void switch_siren_on(Events& events, Mobile& car) {
    if (car.state == VehicleState::driving) {
        car.flags.set(MobileFlag::siren);
        events.play_sound_effect(Effect::siren);
    }
}

} // namespace brackmoor
