// Walkers steer greedily, so whether they get anywhere is a property of the map.
#include "citizens/criminals.h"
#include "citizens/walking.h"
#include "police/crewmen.h"
#include "police/officers.h"
#include "police/swat.h"
#include "simulation/trips.h"
#include "support/calverly.h"
#include "support/world_fixture.h"
#include "traffic/driving.h"
#include "traffic/vehicles.h"
#include "world/buildings.h"

#include <random>

namespace brackmoor {
namespace {

// How a kind of walker moves: the ticks from one step to the next, and the phase that is copied
// into the walker before he sets off.
struct Gait {
    u8 step_period;
    u8 decide_phase;
};

constexpr Gait officer_gait{6, 1};
// At 12 ticks a step, a crewman gets half as many steps as an officer within the same limit.
constexpr Gait crew_gait{12, 0};
constexpr Gait swat_gait{5, 1};

// Moves one walker at a time without running the city, so nobody else gets in his way and only the
// map decides whether he arrives.
class Walks : public WorldTest {
protected:
    // The seed is fixed and the fixture is new for each test, so every run makes the same trips.
    std::minstd_rand dice{1990};
    std::vector<Cell> pavements;

    Walks() {
        world.map = calverly_map();
        for (int number = 0; number < map_cell_count; ++number) {
            if (is_pavement(world.map[nth_cell(number)])) {
                pavements.push_back(nth_cell(number));
            }
        }
    }

    Cell any_pavement() { return pavements[dice() % pavements.size()]; }

    /// Returns the ticks that it took, or some number over the limit.
    int walk(Mobile& walker, Gait gait, Cell target) {
        walker.decide_phase = gait.decide_phase;
        set_walk_target(walker, target);
        int ticks = 0;
        // Time is counted, not waited for: 100 steps of an officer make 600 ticks. A walker who is
        // already there takes 0, and one who is lost stops just past the limit.
        for (; !is_at_destination(walker) && ticks <= trip_limit; ticks += gait.step_period) {
            step_walker(world, walker);
        }
        return ticks;
    }

    double per_cent_reaching(std::string_view kind, const std::vector<Cell>& targets) {
        Trips trips;
        for (std::size_t trip = 0; trip < 3000; ++trip) {
            Mobile walker;
            walker.position = any_pavement();
            walker.heading = heading_from(static_cast<u16>(dice()));
            walker.quarter_step = officer_gait.decide_phase;
            // Goes through the targets in turn, so a single target gets all 3000 trips, and 3000
            // targets get one each.
            trips.add(walk(walker, officer_gait, targets[trip % targets.size()]));
        }
        return trips.per_cent_made(kind);
    }

    /// A man who has just got out of a vehicle that was sent to the building.
    Mobile man_at_door(BuildingId building) {
        Mobile van;
        van.position = get_building_door(building);
        van.heading = lane_direction(world.map[van.position]);
        // The van is already at the door. It is sent there all the same, so that it parks by the
        // usual rules and the man gets out where he would in play.
        send_vehicle_to(van, van.position);
        repeat_until([&] { step_vehicle(world, events, van, drive_vehicle); },
                     [&] { return van.state == VehicleState::parked; });
        Mobile man;
        get_out_of(world.map, man, van);
        // Undoes what the van and the man changed on the map, so that no building affects the
        // walks of the next.
        world.map = calverly_map();
        return man;
    }

    // Takes a copy of the man, so the caller's stays at the door for the next target.
    int walk_there_and_back(Mobile man, Gait gait, Cell target) {
        const Cell start = man.position;
        man.quarter_step = dice() % 4;
        const int there = walk(man, gait, target);
        // The way back starts where the way there ended, so it must be walked second. The slower
        // one counts: 900 ticks there and 1200 back give 1200.
        const int ticks = std::max(there, walk(man, gait, start));
        EXPECT_LE(ticks, trip_limit) << "between " << start << " and " << target;
        return ticks;
    }
};

TEST_F(Walks, ReachTheFixedPlaces) {
    std::vector<Cell> corners;
    for (const BuildingId building : all<BuildingId>) {
        corners.push_back(off_the_edge(get_building_region(building).corner));
    }
    // This world serves only to learn which cell each officer walks to for his car. The walks
    // themselves are made in the fixture's world.
    World parked = start_in_calverly(1);
    std::vector<Cell> car_doors;
    for (const OfficerId officer : all<OfficerId>) {
        ASSERT_TRUE(send_officer_to_car(parked, officer));
        car_doors.push_back(parked[person_of(officer)].target);
    }
    EXPECT_GE(per_cent_reaching("To a building's corner", corners), 99);
    EXPECT_GE(per_cent_reaching("To the precinct door", {precinct_door}), 99);
    EXPECT_GE(per_cent_reaching("To a robbery site", {robbery_sites.begin(), robbery_sites.end()}),
              99);
    EXPECT_GE(per_cent_reaching("To a car in the car park", car_doors), 99);
}

TEST_F(Walks, ReachAnyPavement) {
    std::vector<Cell> targets(3000);
    // Draws all the targets before the first trip draws its starting place from the same dice.
    std::ranges::generate(targets, [&] { return any_pavement(); });
    EXPECT_GE(per_cent_reaching("To a pavement cell", targets), 98);
}

TEST_F(Walks, LeadFromEachDoorRoundItsBlockAndBack) {
    Trips crews;
    Trips swat;
    for (const BuildingId building : all<BuildingId>) {
        const Mobile man = man_at_door(building);
        for (const Cell cell : pavements) {
            if (get_building_region(building).contains(cell)) {
                crews.add(walk_there_and_back(man, crew_gait, cell));
            }
        }
        // Looks up the posts from the cell where the man got out, so that cell must belong to a
        // building.
        for (const Cell post : get_swat_posts(find_building(man.position).value())) {
            swat.add(walk_there_and_back(man, swat_gait, post));
        }
    }
    // These two only print their figures. Each walk has already been held to the limit in
    // walk_there_and_back.
    crews.per_cent_made("A crew to each pavement cell and back");
    swat.per_cent_made("To each SWAT post and back");
}

} // namespace
} // namespace brackmoor
