/*
 * Takes a vehicle from the stop line across a junction, one cell a step. enter_junction looks for
 * exit cells in a window ahead, chooses one by the side on which the destination lies, and stores
 * the way there in junction_dx and junction_dy. cross_junction then wears that offset down, first
 * along the old heading and then across, until it is zero and the vehicle takes the exit's lane
 * direction. While swap_count is not zero, left and right change places, which is how detours are
 * made.
 */
#include "traffic/junctions.h"

#include "traffic/driving.h"
#include "world/random.h"

#include <cstdlib>

namespace brackmoor {
namespace {

constexpr int half_map = map_size / 2;
constexpr int exit_choices_before_detour = 24;
constexpr int most_wrong_turns = 8;

// Exits::operator[] uses these values as indexes, so their order must match its array.
enum class Turn : u8 { left, straight, right };

struct WindowSlot {
    int left;
    int ahead;
};

/// Where a driver on the stop line looks for exits, farthest first.
constexpr std::array<WindowSlot, 8> junction_window{
    {{2, 4}, {0, 4}, {2, 3}, {1, 3}, {0, 3}, {2, 2}, {0, 2}, {0, 1}}};

/// As offsets from the vehicle. Each turn has one: where the junction has none, another stands in.
struct Exits {
    Cell left;
    Cell straight;
    Cell right;

    Cell operator[](Turn turn) const { return std::array{left, straight, right}[number_of(turn)]; }
};

std::optional<Exits> find_junction_exits(const CityMap& map, const Mobile& vehicle) {
    std::optional<Cell> nearest_left;
    std::optional<Cell> nearest_ahead;
    std::optional<Cell> farthest_ahead;
    // Later slots are nearer, so overwriting leaves the nearest exit, while the farthest ahead is
    // kept from the first match. With exits at {2, 3}, {0, 4} and {0, 1}, left is {2, 3}, straight
    // {0, 4} and right {0, 1}.
    for (const WindowSlot slot : junction_window) {
        const Cell offset =
            step_of(vehicle.heading) * slot.ahead + step_of(left_of(vehicle.heading)) * slot.left;
        const CellFlags cell = map.peek(vehicle.position + offset);
        if (!cell.has(CellFlag::jexi) || lane_direction(cell) == reverse_of(vehicle.heading)) {
            continue;
        }
        if (slot.left != 0) {
            nearest_left = offset;
        } else {
            nearest_ahead = offset;
            farthest_ahead = farthest_ahead.value_or(offset);
        }
    }
    if (!nearest_left && !nearest_ahead) {
        return std::nullopt;
    }
    const Cell left = nearest_left ? *nearest_left : *nearest_ahead;
    return Exits{left, farthest_ahead.value_or(left), nearest_ahead.value_or(left)};
}

/// How far the destination lies in `direction`; negative when it lies the other way.
int distance_toward(const Mobile& vehicle, Heading direction) {
    const Cell way = vehicle.target - vehicle.position;
    const Cell step = step_of(direction);
    return way.x * step.x + way.y * step.y;
}

Turn swapped_if_due(const Mobile& vehicle, bool to_the_right) {
    return to_the_right == (vehicle.swap_count == 0) ? Turn::right : Turn::left;
}

/// For a destination `across` cells to the right, not 0. From half a map on, the other side is
/// nearer.
Turn turn_toward(const Mobile& vehicle, int across) {
    // With no swap due, 3 cells to the right gives a right turn, but half_map + 3 gives a left
    // one, and so does exactly half_map.
    return swapped_if_due(vehicle, (across > 0) == (std::abs(across) < half_map));
}

/// For a destination on the vehicle's own line. Half a map away counts as south, or as east.
bool is_destination_ahead(const Mobile& vehicle) {
    const Heading positive = is_east_west(vehicle.heading) ? Heading::east : Heading::south;
    // Adding map_size brings a negative distance into range: 3 cells west becomes map_size - 3,
    // which is past the half, so the vehicle heading west has it ahead and the one heading east
    // does not.
    const int along = (distance_toward(vehicle, positive) + map_size) % map_size;
    const bool lies_that_way = along > 0 && along <= half_map;
    return lies_that_way == (vehicle.heading == positive);
}

Turn choose_turn(const CityMap& map, const Mobile& vehicle) {
    const int across = distance_toward(vehicle, right_of(vehicle.heading));
    if (across != 0) {
        return turn_toward(vehicle, across);
    }
    if (is_destination_ahead(vehicle)) {
        return Turn::straight;
    }
    // The destination lies behind. With road on its right the vehicle turns left, otherwise right,
    // unless a swap is due.
    return swapped_if_due(vehicle, !is_road(read_cell_right(map, vehicle)));
}

/// Steering by sides can circle a destination for ever, and such laps fill up until the traffic
/// locks. So a driver who has not arrived for long takes a few wrong turns on purpose.
void break_endless_laps(World& world, Mobile& vehicle) {
    if (++vehicle.exit_choices >= exit_choices_before_detour) {
        vehicle.exit_choices = 0;
        // The result is 1 to 8: a high byte of 13 gives 13 % 8 + 1 = 6. The caller has already
        // taken its one off, so this junction is the first of the six.
        vehicle.swap_count = static_cast<u8>(high_byte(get_random(world)) % most_wrong_turns + 1);
    }
}

void choose_junction_exit(World& world, Mobile& vehicle, const Exits& exits) {
    if (vehicle.swap_count != 0) {
        --vehicle.swap_count;
    }
    break_endless_laps(world, vehicle);
    const Cell exit = exits[choose_turn(world.map, vehicle)];
    vehicle.junction_dx = static_cast<i8>(exit.x);
    vehicle.junction_dy = static_cast<i8>(exit.y);
    vehicle.flags.clear(MobileFlag::yielding);
    vehicle.flags.assign(MobileFlag::junction_x_first, is_east_west(vehicle.heading));
    vehicle.state = VehicleState::crossing_junction;
}

void choose_lane_after_junction(const CityMap& map, Mobile& vehicle) {
    const int across = distance_toward(vehicle, right_of(vehicle.heading));
    if (across == 0 || std::abs(across) == half_map) {
        return;
    }
    const bool to_the_right = turn_toward(vehicle, across) == Turn::right;
    const CellFlags side =
        read_cell_beside(map, vehicle, turned(vehicle.heading, to_the_right ? 1 : -1));
    if (is_road(side) && lane_direction(side) == vehicle.heading) {
        vehicle.state =
            to_the_right ? VehicleState::changing_lane_right : VehicleState::changing_lane_left;
    }
}

Heading next_manoeuvre_direction(const Mobile& vehicle) {
    // One of the two offsets must still be nonzero. Heading north with offsets of -2 and -2, the
    // vehicle goes north twice and then west twice.
    const bool along_x = vehicle.has(MobileFlag::junction_x_first) ? vehicle.junction_dx != 0
                                                                   : vehicle.junction_dy == 0;
    if (along_x) {
        return vehicle.junction_dx > 0 ? Heading::east : Heading::west;
    }
    return vehicle.junction_dy > 0 ? Heading::south : Heading::north;
}

void step_junction_manoeuvre(CityMap& map, Mobile& vehicle) {
    vehicle.heading = next_manoeuvre_direction(vehicle);
    const auto next = get_neighbour_cell(vehicle.position, vehicle.heading);
    if (!next || map[*next].has(CellFlag::car)) {
        if (has_lost_patience(vehicle)) {
            // With junc added, the side step cannot end on another junction cell. A failure does
            // not reset the count, so it is tried again at the next blocked step.
            CellFlags in_the_way = obstacles;
            in_the_way.set(CellFlag::junc);
            try_side_step(map, vehicle, in_the_way);
        }
        return;
    }
    shift_vehicle(map, vehicle, *next);
    const Cell step = step_of(vehicle.heading);
    vehicle.junction_dx = static_cast<i8>(vehicle.junction_dx - step.x);
    vehicle.junction_dy = static_cast<i8>(vehicle.junction_dy - step.y);
    if (vehicle.junction_dx == 0 && vehicle.junction_dy == 0) {
        vehicle.state = VehicleState::driving;
        // The heading must come from the lane first, since the choice of lane measures the sides
        // from it.
        vehicle.heading = lane_direction(map[*next]);
        choose_lane_after_junction(map, vehicle);
    }
}

} // namespace

void enter_junction(World& world, Events& events, Mobile& vehicle) {
    const auto exits = find_junction_exits(world.map, vehicle);
    if (!exits) {
        events.report_no_junction_exits(vehicle.position);
        return;
    }
    choose_junction_exit(world, vehicle, *exits);
    cross_junction(world.map, vehicle);
}

void cross_junction(CityMap& map, Mobile& vehicle) {
    const Heading before = vehicle.heading;
    step_junction_manoeuvre(map, vehicle);
    // Both flags are written anew at each step, so a turn shows only in the step that changes the
    // heading.
    vehicle.flags.assign(MobileFlag::turning,
                         is_east_west(vehicle.heading) != is_east_west(before));
    vehicle.flags.assign(MobileFlag::turn_anticlockwise, vehicle.heading == left_of(before));
}

void change_lane(CityMap& map, Mobile& vehicle, Heading side) {
    const Cell diagonal = wrapped(vehicle.position + step_of(vehicle.heading) + step_of(side));
    // Only the diagonal cell is tested. While it is taken the vehicle stands still, and its
    // blocked steps are not counted.
    if (!map[diagonal].has(CellFlag::car)) {
        vehicle.state = VehicleState::driving;
        move_vehicle_into_cell(map, vehicle, diagonal);
    }
}

} // namespace brackmoor
