/*
 * Runs each rookie as two figures, the man and his car, which are stepped separately and share the
 * rookie's record. assigned_officer steers both: while it is empty the car goes round the
 * waypoints of its zone, and once it is set the car makes for the officer's car. When it parks
 * there, join_officer puts the man on foot to follow the officer. Releasing him empties the field
 * and sends him back to his car, or straight back to patrol if he is still in it.
 */
#include "police/rookies.h"

#include "citizens/walking.h"
#include "police/crewmen.h"
#include "traffic/driving.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/saturating.h"

namespace brackmoor {
namespace {

constexpr u8 rookie_step_period = 10;
constexpr u8 rookie_car_step_period = 8;
constexpr int calming_per_waypoint = 1280;

/// By the number of rookies. Nobody stands up to all five.
constexpr std::array<int, RookieId::count + 1> backup_strength_table{0, 2, 5, 10, 17, 255};

// clang-format off
constexpr std::array<PatrolWaypoints, ZoneId::count> patrol_waypoints{{
    {{{9, 3}, {15, 8}, {22, 13}, {15, 17}}},
    {{{28, 6}, {36, 13}, {41, 16}, {42, 9}}},
    {{{50, 3}, {56, 8}, {62, 12}, {68, 17}}},
    {{{72, 3}, {78, 9}, {90, 18}, {85, 22}}},
    {{{96, 3}, {108, 12}, {115, 16}, {109, 22}}},
    {{{3, 26}, {8, 30}, {21, 40}, {21, 29}}},
    {{{29, 26}, {47, 31}, {42, 43}, {34, 40}}},
    {{{53, 26}, {61, 30}, {71, 40}, {62, 40}}},
    {{{78, 26}, {85, 37}, {95, 40}, {84, 37}}},
    {{{97, 28}, {108, 28}, {114, 36}, {104, 43}}},
    {{{3, 53}, {8, 56}, {22, 64}, {17, 67}}},
    {{{29, 53}, {40, 60}, {35, 69}, {47, 70}}},
    {{{48, 56}, {53, 60}, {60, 70}, {71, 70}}},
    {{{74, 56}, {85, 56}, {95, 62}, {89, 67}}},
    {{{102, 67}, {108, 69}, {117, 53}, {108, 49}}},
    {{{3, 75}, {15, 82}, {15, 90}, {22, 78}}},
    {{{27, 75}, {35, 78}, {41, 82}, {47, 93}}},
    {{{49, 78}, {60, 79}, {71, 85}, {67, 90}}},
    {{{73, 78}, {79, 90}, {95, 93}, {91, 74}}},
    {{{98, 72}, {109, 78}, {116, 89}, {107, 94}}},
    {{{9, 117}, {16, 114}, {16, 106}, {21, 117}}},
    {{{21, 117}, {33, 101}, {42, 114}, {49, 102}}},
    {{{50, 101}, {50, 111}, {73, 109}, {66, 98}}},
    {{{73, 100}, {79, 106}, {84, 116}, {97, 116}}},
    {{{103, 113}, {109, 117}, {115, 113}, {116, 105}}},
}};
// clang-format on

void take_next_waypoint(Mobile& car) {
    const PatrolWaypoints& waypoints = get_patrol_waypoints(car.Spr_Zone);
    // Goes round in a circle: after waypoint 3 comes (3 + 1) % 4 = 0. The zone is read at this
    // moment, so a zone changed on the way counts from the next waypoint on.
    car.waypoint = static_cast<u8>((car.waypoint + 1) % waypoints.size());
    send_vehicle_to(car, waypoints[car.waypoint]);
}

void patrol_zone(World& world, Events& events, Mobile& car) {
    if (world.map[car.position].has(CellFlag::junc)) {
        wait_at_stop_line(world, events, car);
    } else if (check_arrival(car)) {
        take_next_waypoint(car);
        // The level lowered is that of the cell reached, not of Spr_Zone, which set_rookie_zone
        // may have changed while the car finished its old leg.
        add_saturating(find_zone_level(world.zone_grid, car.position), -calming_per_waypoint);
    } else {
        continue_driving(world, events, car);
    }
}

// Puts the car back on its round from any point of a call. The old destination was the officer's
// car, so a new waypoint is needed, and a pull_in flag left over would make it park again.
void resume_rookie_patrol(World& world, RookieId rookie) {
    Mobile& car = world[car_of(rookie)];
    unpark_vehicle(world.map, car);
    car.flags.clear(MobileFlag::pull_in);
    take_next_waypoint(car);
}

// A rookie still in his car goes back on patrol at once; one on foot must first walk to the cell
// where he got out. The officer is cleared in both cases, so release_rookies does not find him a
// second time.
void release_rookie(World& world, RookieId rookie) {
    world[rookie].assigned_officer.reset();
    Mobile& person = world[person_of(rookie)];
    if (person.state == RookieState::riding) {
        resume_rookie_patrol(world, rookie);
    } else {
        start_errand(person, world[rookie].car_cell);
        person.state = RookieState::returning;
    }
}

// Called at the step in which the car has parked. If the place fails the check he has not got out
// yet, so release_rookie simply puts him back on patrol.
void join_officer(World& world, Events& events, RookieId rookie) {
    const Mobile& car = world[car_of(rookie)];
    if (!passes_park_check(world.map, car)) {
        events.report_bad_parking_place();
        release_rookie(world, rookie);
        return;
    }
    Mobile& person = world[person_of(rookie)];
    get_out_of(world.map, person, car);
    // The cell beside the car where he now stands; release_rookie sends him back to it.
    world[rookie].car_cell = person.position;
    person.state = RookieState::following;
}

void drive_to_officer(World& world, Events& events, RookieId rookie, OfficerId officer) {
    Mobile& car = world[car_of(rookie)];
    // Noted before the step, so that the change from driving to parked is seen exactly once.
    // Testing only for a parked car would call join_officer again at each later step.
    const bool was_driving = car.state == VehicleState::driving;
    if (was_driving) {
        // Sent anew at each step while driving, because the officer's car may itself be moving.
        send_vehicle_to(car, world[car_of(officer)].position);
    }
    step_vehicle(world, events, car, drive_vehicle);
    if (was_driving && car.state == VehicleState::parked) {
        join_officer(world, events, rookie);
    }
}

void follow_assigned_officer(World& world, RookieId rookie) {
    const auto officer = world[rookie].assigned_officer;
    if (!officer) {
        release_rookie(world, rookie);
        return;
    }
    Mobile& person = world[person_of(rookie)];
    // Set again at each step, so he keeps after an officer who walks on; in the same cell he just
    // stands.
    set_walk_target(person, world[person_of(*officer)].position);
    if (!is_at_destination(person)) {
        step_walker(world, person);
    }
}

void ride_in_rookie_car(World& world, RookieId rookie) {
    world[person_of(rookie)].position = world[car_of(rookie)].position;
}

void return_to_rookie_car(World& world, RookieId rookie) {
    Mobile& person = world[person_of(rookie)];
    if (run_errand(world, person)) {
        get_in(world.map, person);
        person.state = RookieState::riding;
        resume_rookie_patrol(world, rookie);
        // Moves him into the car's cell at once, so that he is not left at the kerb until his next
        // step.
        ride_in_rookie_car(world, rookie);
    }
}

void step_rookie(World& world, RookieId rookie) {
    switch (world[person_of(rookie)].state.as<RookieState>()) {
    case RookieState::following:
        return follow_assigned_officer(world, rookie);
    case RookieState::returning:
        return return_to_rookie_car(world, rookie);
    case RookieState::riding:
        return ride_in_rookie_car(world, rookie);
    }
}

// The first branch also runs while the rookie is on foot with the officer; his car is parked then,
// so it gets no new destination.
void step_rookie_car(World& world, Events& events, RookieId rookie) {
    if (const auto officer = world[rookie].assigned_officer) {
        drive_to_officer(world, events, rookie, *officer);
    } else {
        step_vehicle(world, events, world[car_of(rookie)], patrol_zone);
    }
}

} // namespace

const PatrolWaypoints& get_patrol_waypoints(ZoneId zone) {
    return patrol_waypoints[zone.index];
}

void init_rookie_cars(World& world) {
    for (const RookieId rookie : all<RookieId>) {
        Mobile& car = world[car_of(rookie)];
        place_vehicle_on_random_road(world, car, Sprite::police_car);
        set_staggered_pace(car, rookie_car_step_period, all<RookieId>.countdown_of(rookie));
        // The road was picked at random, so the zone follows from where the car landed, and the
        // waypoints are chosen after that.
        set_rookie_zone(world, rookie, compute_zone(car.position));
        send_vehicle_to(car, get_patrol_waypoints(car.Spr_Zone)[1]);
    }
}

void init_rookies(World& world) {
    for (const RookieId rookie : all<RookieId>) {
        world[rookie] = {};
        Mobile& person = world[person_of(rookie)];
        person.state = RookieState::riding;
        init_crewman(person, world[car_of(rookie)], rookie_step_period,
                     all<RookieId>.countdown_of(rookie));
    }
}

void update_rookies(World& world) {
    for (const RookieId rookie : all<RookieId>) {
        Mobile& person = world[person_of(rookie)];
        if (is_crewman_due(world.map, person)) {
            step_rookie(world, rookie);
            set_walker_frame(person);
        }
    }
}

void update_rookie_cars(World& world, Events& events) {
    for (const RookieId rookie : all<RookieId>) {
        Mobile& car = world[car_of(rookie)];
        if (is_step_due(car)) {
            step_rookie_car(world, events, rookie);
            set_vehicle_frame(car);
        }
    }
}

void set_rookie_zone(World& world, RookieId rookie, ZoneId zone) {
    world[person_of(rookie)].Spr_Zone = zone;
    world[car_of(rookie)].Spr_Zone = zone;
}

// Being in the car is not enough, since a rookie on his way to an officer is riding too; he must
// also have no officer. Gives the first such rookie, or nothing if all are busy.
std::optional<RookieId> find_free_rookie(const World& world) {
    for (const RookieId rookie : all<RookieId>) {
        if (world[person_of(rookie)].state == RookieState::riding &&
            !world[rookie].assigned_officer) {
            return rookie;
        }
    }
    return std::nullopt;
}

// Sets only the field; at its next due step the car reads it and turns towards the officer's car.
void assign_rookie(World& world, RookieId rookie) {
    world[rookie].assigned_officer = world.selected_officer;
}

// Includes those who are still on their way to him by car.
void release_rookies(World& world) {
    for (const RookieId rookie : all<RookieId>) {
        if (world[rookie].assigned_officer == world.selected_officer) {
            release_rookie(world, rookie);
        }
    }
}

// Rookies who are still driving to him do not count. With two on foot and a third on the road,
// followers is 2 and the result 5. The table has one entry more than there are rookies, so five
// followers still find theirs.
int get_backup_strength(const World& world, OfficerId officer) {
    int followers = 0;
    for (const RookieId rookie : all<RookieId>) {
        if (world[person_of(rookie)].state == RookieState::following &&
            world[rookie].assigned_officer == officer) {
            ++followers;
        }
    }
    return backup_strength_table[followers];
}

} // namespace brackmoor
