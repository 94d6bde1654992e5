// Drivers steer greedily too. These trips are made in live traffic.
#include "police/officers.h"
#include "police/rookies.h"
#include "simulation/trips.h"
#include "support/calverly.h"
#include "support/world_fixture.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/buildings.h"

namespace brackmoor {
namespace {

TEST(Drives, ReachEveryDoorAndTheCarParkAgain) {
    World world = start_in_calverly(7);
    RecordedEvents events;
    Trips out;
    Trips home;
    std::array<int, OfficerId::count> left_at{};
    int sent = 0;
    for (int tick = 0; home.count() < 4 * BuildingId::count; ++tick) {
        for (const OfficerId officer : all<OfficerId>) {
            Mobile& car = world[car_of(officer)];
            // It stands for a step, as it would in play: that clears its count of passes.
            if (car.state != VehicleState::parked || car.pass_count != 0) {
                continue;
            }
            const bool is_home = world.map[car.position].has(CellFlag::pspc);
            if (tick != 0) {
                (is_home ? home : out).add(tick - left_at[officer.index]);
            }
            left_at[officer.index] = tick;
            unpark_vehicle(world.map, car);
            car.flags.assign(MobileFlag::return_to_carpark, !is_home);
            send_vehicle_to(car, is_home ? get_building_door(BuildingId(sent++ % BuildingId::count))
                                         : car_park_approach);
        }
        run_world_tick(world, events);
        ASSERT_LT(tick - std::ranges::min(left_at), 3 * trip_limit) << "a car is lost";
    }
    EXPECT_GE(out.per_cent_made("From the car park to a door"), 98);
    EXPECT_GE(home.per_cent_made("Home with a prisoner"), 98);
    EXPECT_THAT(events.faults, testing::IsEmpty());
}

TEST(Drives, ReachEveryPatrolWaypoint) {
    constexpr int legs_per_zone = 20;
    constexpr int zones_per_rookie = ZoneId::count / RookieId::count;
    World world = start_in_calverly(8);
    RecordedEvents events;
    Trips trips;
    struct Patrol {
        int legs = 0;
        int left_at = 0;
        u8 waypoint = 0;
    };
    std::array<Patrol, RookieId::count> patrols{};
    for (int tick = 0; trips.count() < legs_per_zone * ZoneId::count; ++tick) {
        ASSERT_LT(tick, 1'000'000) << "a car is lost";
        for (const RookieId rookie : all<RookieId>) {
            Patrol& patrol = patrols[rookie.index];
            const int zones_done = patrol.legs / legs_per_zone;
            if (zones_done == zones_per_rookie) {
                continue;
            }
            set_rookie_zone(world, rookie, ZoneId(rookie.index * zones_per_rookie + zones_done));
            if (const u8 waypoint = world[car_of(rookie)].waypoint; waypoint != patrol.waypoint) {
                trips.add(tick - patrol.left_at);
                patrol = {patrol.legs + 1, tick, waypoint};
            }
        }
        run_world_tick(world, events);
    }
    EXPECT_GE(trips.per_cent_made("To a rookie's waypoint"), 98);
}

} // namespace
} // namespace brackmoor
