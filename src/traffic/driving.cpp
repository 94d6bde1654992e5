/*
 * Moves a vehicle one cell at a time along its lane and settles what it does when it cannot go on.
 * drive_vehicle picks one action a step: the stop line first, then a pull-in under way, then
 * arrival, then plain driving. Moves go through shift_vehicle, which carries the car mark along
 * with the position, so that other vehicles find the cell taken. The count of blocked steps leads
 * to a side step; swap_count, set on passing the destination, is spent later at the junctions.
 */
#include "traffic/driving.h"

#include "traffic/junctions.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/random.h"

namespace brackmoor {
namespace {

constexpr int blocked_steps_before_side_step = 20;
constexpr int level_crossing_length = 4;
/// In 256ths, at each step that a reckless driver waits.
constexpr int chance_of_running_amber = 4;
constexpr std::array car_horn_effects{Effect::low_horn, Effect::middle_horn, Effect::high_horn,
                                      Effect::low_horn};

/// A light or a signal rules its own cell and those on either side of it.
std::array<Cell, 3> cells_across_lane(Cell cell, Heading heading) {
    const Cell across = is_east_west(heading) ? Cell{0, 1} : Cell{1, 0};
    return {cell, cell - across, cell + across};
}

LightCode read_light(const CityMap& map, const Mobile& vehicle) {
    // The vehicle's own cell comes first, so its light wins over one at either side.
    for (const Cell cell : cells_across_lane(vehicle.position, vehicle.heading)) {
        const LightCode code = light_code(map.peek(cell));
        if (code != LightCode::none) {
            return code;
        }
    }
    return LightCode::none;
}

bool may_pass_light(World& world, const Mobile& vehicle) {
    const LightCode code = read_light(world.map, vehicle);
    // A reckless driver passes with a chance of 4 in 256, or 1 in 64, at each step; others wait,
    // and draw no random number.
    if (code == LightCode::amber) {
        return vehicle.has(MobileFlag::reckless) &&
               low_byte(get_random(world)) < chance_of_running_amber;
    }
    return code != LightCode::stop;
}

/// By the signal, or by a queue that would leave the vehicle standing on the tracks.
bool is_level_crossing_blocked(const CityMap& map, const Mobile& vehicle, Cell approach) {
    for (const Cell cell : cells_across_lane(approach, vehicle.heading)) {
        if (map.peek(cell).has(CellFlag::tl0)) {
            return true;
        }
    }
    // The scan covers the four cells past the approach; any heading but east counts as west.
    const Cell step = step_of(vehicle.heading == Heading::east ? Heading::east : Heading::west);
    for (int beyond = 1; beyond <= level_crossing_length; ++beyond) {
        if (map.peek(approach + step * beyond).has_any({CellFlag::bod, CellFlag::car})) {
            return true;
        }
    }
    return false;
}

void handle_blocked_vehicle(World& world, Events& events, Mobile& vehicle) {
    // One word serves both choices: its low three bits give the even chance of a horn, its high
    // byte picks which. The low horn is listed twice, so it comes up in two cases out of four.
    const u16 word = get_random(world);
    const bool sounds_horn = word % 8 >= 4; // every other time
    if (sounds_horn && test_mobile_in_view(world.map_view, vehicle)) {
        events.play_sound_effect(car_horn_effects[high_byte(word) % car_horn_effects.size()]);
    }
    // After a failed side step the count restarts, so the next try comes at the 20th blocked step
    // from here.
    if (has_lost_patience(vehicle) && !try_side_step(world.map, vehicle, obstacles)) {
        vehicle.blocked_steps = 0;
    }
}

/// Driving past the destination on the wrong lane would only repeat itself, so the vehicle takes
/// the next junction the other way, and every fourth time goes far afield.
void note_passing_destination(Mobile& vehicle) {
    constexpr int passes_per_long_detour = 4;
    constexpr u8 short_detour = 2;
    constexpr u8 long_detour = 15;
    const Cell left = step_of(left_of(vehicle.heading));
    const Cell way = vehicle.target - vehicle.position;
    if (way == Cell{} || way == left || way == left * 2) {
        // The count runs 1, 2, 3, 0. choose_junction_exit takes one off swap_count before it
        // looks, so 2 swaps the sides at one junction and 15 at fourteen.
        vehicle.pass_count = static_cast<u8>((vehicle.pass_count + 1) % passes_per_long_detour);
        vehicle.swap_count = vehicle.pass_count == 0 ? long_detour : short_detour;
    }
}

} // namespace

void drive_vehicle(World& world, Events& events, Mobile& vehicle) {
    if (world.map[vehicle.position].has(CellFlag::junc)) {
        wait_at_stop_line(world, events, vehicle);
    } else if (vehicle.has(MobileFlag::pull_in)) {
        pull_in_at_kerb(world, events, vehicle);
    } else if (check_arrival(vehicle)) {
        arrive_at_destination(world, events, vehicle);
    } else {
        continue_driving(world, events, vehicle);
    }
}

void wait_at_stop_line(World& world, Events& events, Mobile& vehicle) {
    if (may_pass_light(world, vehicle)) {
        enter_junction(world, events, vehicle);
    }
}

bool check_arrival(Mobile& vehicle) {
    if (!is_at_destination(vehicle)) {
        return false;
    }
    vehicle.exit_choices = 0;
    return true;
}

void arrive_at_destination(World& world, Events& events, Mobile& vehicle) {
    vehicle.carpark_skip = 0;
    vehicle.carpark_misses = 0;
    if (vehicle.has(MobileFlag::ordered)) {
        request_pull_in(world, events, vehicle);
    } else {
        vehicle.target = pick_random_road_cell(world);
    }
}

void continue_driving(World& world, Events& events, Mobile& vehicle, CellFlags in_the_way) {
    const Cell ahead = wrapped(vehicle.position + step_of(vehicle.heading));
    if (world.map[ahead].has_any(in_the_way)) {
        handle_blocked_vehicle(world, events, vehicle);
    } else if (world.map[ahead].has(CellFlag::rlx) &&
               is_level_crossing_blocked(world.map, vehicle, ahead)) {
        // Waiting at the crossing clears the count, so it cannot lead to a side step.
        vehicle.blocked_steps = 0;
    } else {
        move_vehicle_into_cell(world.map, vehicle, ahead);
    }
}

void move_vehicle_into_cell(CityMap& map, Mobile& vehicle, Cell cell) {
    shift_vehicle(map, vehicle, wrapped(cell));
    if (map[vehicle.position].has(CellFlag::pcar)) {
        vehicle.flags.set(MobileFlag::overtaking);
    }
    vehicle.blocked_steps = 0;
    // This looks at the cell just entered, so the position must already have changed. It may set a
    // new state and heading, so callers set theirs before the move.
    if (vehicle.has(MobileFlag::seek_carpark)) {
        check_car_park_entrance(map, vehicle);
    }
    note_passing_destination(vehicle);
}

void shift_vehicle(CityMap& map, Mobile& vehicle, Cell cell) {
    map[vehicle.position].clear(CellFlag::car);
    map[cell].set(CellFlag::car);
    vehicle.position = cell;
}

bool has_lost_patience(Mobile& vehicle) {
    // The count stops at 19, so further calls keep returning true until it is reset.
    if (vehicle.blocked_steps + 1 >= blocked_steps_before_side_step) {
        return true;
    }
    ++vehicle.blocked_steps;
    return false;
}

bool try_side_step(CityMap& map, Mobile& vehicle, CellFlags in_the_way) {
    const Cell side = vehicle.position + step_of(right_of(vehicle.heading));
    if (!is_road(map.peek(side)) || map[side].has_any(in_the_way)) {
        return false;
    }
    vehicle.heading = lane_direction(map[side]);
    // A vehicle may come here from the middle of a junction; this ends its crossing.
    vehicle.state = VehicleState::driving;
    move_vehicle_into_cell(map, vehicle, side);
    return true;
}

} // namespace brackmoor
