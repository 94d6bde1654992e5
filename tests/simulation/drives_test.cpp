// Drivers steer greedily too. These trips are made in live traffic.
#include "citizens/criminals.h"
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

/// The drives from the car park to each door.
class DoorDrives {
public:
    void add(BuildingId door, int ticks) {
        by_door_[door.index].add(ticks);
        all_.add(ticks);
    }
    std::size_t count() const { return all_.count(); }
    const Trips& every_drive() const { return all_; }
    const Trips& to(BuildingId door) const { return by_door_[door.index]; }

    int worst_median() const { return std::ranges::max(by_door_, {}, &Trips::median).median(); }

    /// The doors that take longest, so that a change of the streets shows where it hurts.
    void print_slowest(int how_many) const {
        std::vector<BuildingId> doors;
        for (const BuildingId door : all<BuildingId>) {
            doors.push_back(door);
        }
        std::ranges::sort(doors, std::ranges::greater(),
                          [&](BuildingId door) { return to(door).median(); });
        for (const BuildingId door : std::span(doors).first(how_many)) {
            std::cout << "  door " << get_building_door(door) << ": median "
                      << to(door).median() / ticks_per_second << " s, longest "
                      << to(door).longest() / ticks_per_second << " s\n";
        }
    }

private:
    std::array<Trips, BuildingId::count> by_door_;
    Trips all_;
};

TEST(Drives, ReachEveryDoorAndTheCarParkAgain) {
    constexpr int drives_per_door = 5;
    constexpr int drives = drives_per_door * BuildingId::count;
    World world = start_in_calverly(7);
    RecordedEvents events;
    DoorDrives out;
    Trips home;
    struct Drive {
        int left_at = 0;
        std::optional<BuildingId> door; ///< none on the way home
        bool is_done = false;
    };
    std::array<Drive, OfficerId::count> cars{};
    int sent = 0;
    for (int tick = 0; out.count() < drives; ++tick) {
        for (const OfficerId officer : all<OfficerId>) {
            Mobile& car = world[car_of(officer)];
            Drive& drive = cars[officer.index];
            // It stands for a step, as it would in play: that clears its count of passes.
            if (drive.is_done || car.state != VehicleState::parked || car.pass_count != 0) {
                continue;
            }
            const bool is_home = world.map[car.position].has(CellFlag::pspc);
            if (tick != 0) {
                if (is_home) {
                    home.add(tick - drive.left_at);
                } else {
                    out.add(drive.door.value(), tick - drive.left_at);
                }
            }
            if (is_home && sent == drives) {
                drive.is_done = true;
                continue;
            }
            drive = {tick, is_home ? std::optional(BuildingId(sent++ % BuildingId::count))
                                   : std::nullopt};
            unpark_vehicle(world.map, car);
            car.flags.assign(MobileFlag::return_to_carpark, !is_home);
            send_vehicle_to(car, drive.door ? get_building_door(*drive.door) : car_park_approach);
        }
        run_world_tick(world, events);
        for (const Drive& drive : cars) {
            ASSERT_TRUE(drive.is_done || tick - drive.left_at < 3 * trip_limit) << "a car is lost";
        }
    }
    EXPECT_GE(out.every_drive().per_cent_made("From the car park to a door"), 99);
    EXPECT_GE(home.per_cent_made("Home with a prisoner"), 98);
    out.print_slowest(5);
    // The slowest doors lie across an edge of the map, or beside the last avenue, where the streets
    // change width: a driver who comes at one from the wrong side circles its block until he takes
    // wrong turns on purpose.
    EXPECT_LE(out.worst_median(), ticks_per_minute);
    EXPECT_LE(out.every_drive().longest(), 3 * ticks_per_minute);
    // Long enough before a robber leaves his hiding place for Garrod to bring the SWAT team.
    for (const Cell site : robbery_sites) {
        const BuildingId robbed = find_building(site).value();
        EXPECT_LE(out.to(robbed).longest(), 90 * ticks_per_second)
            << "to the door " << get_building_door(robbed) << " of the robbery at " << site;
    }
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
