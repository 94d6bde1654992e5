/*
 * Runs the whole city tick by tick and checks rules that must hold however the world came about.
 * One city is left alone for a day, one is started afresh after another game, one has its road
 * blocks moved about under heavy traffic, and sixty begin with random fields. The worlds come from
 * fixed seeds, so a failure can be repeated.
 */
#include "police/patrol_cars.h"
#include "simulation/census.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/buildings.h"
#include "world/road_blocks.h"

#include <random>
#include <ranges>
#include <vector>

namespace brackmoor {
namespace {

TEST(Simulation, TheCityLivesThroughItsFirstDay) {
    ASSERT_TRUE(is_map_playable(calverly_map()));
    World world = start_in_calverly(2);
    Census census;
    census.watch(world, 1);
    census.expect_a_living_city();
    // On average, each criminal has at least one crime reported on the first day.
    EXPECT_GE(world.crimes.crimes_reported, criminals.count);
}

TEST(Simulation, ASeedGivesTheSameGameWhateverWasPlayedBefore) {
    RecordedEvents events;
    // This world gets a past that differs in seed, road blocks and 20,000 ticks of play. Starting
    // it again must leave no trace of that.
    World second = start_in_calverly(99);
    // The second cell is tried only if the first refuses, so just one block is placed here.
    ASSERT_TRUE(toggle_road_block(second, {0, 7}) || toggle_road_block(second, {1, 7}));
    ASSERT_TRUE(toggle_road_block(second, precinct_door + Cell{0, 2}));
    for (int tick = 0; tick < 20'000; ++tick) {
        run_world_tick(second, events);
    }
    // The seed must be set before init_world, which builds the new game from it.
    second.random_seed = 5;
    init_world(second);

    World first = start_in_calverly(5);
    run_world_tick(first, events);
    run_world_tick(second, events);
    // Compares the whole worlds, so any field that init_world forgets shows up here.
    EXPECT_TRUE(first == second);
}

TEST(Simulation, NoRoadBlockLetsTrafficThrough) {
    World world = start_in_calverly(3);
    RecordedEvents events;
    std::vector<MobileId> vehicle_ids;
    for (const MobileId id : all<MobileId>) {
        if (is_road_vehicle(id)) {
            vehicle_ids.push_back(id);
        }
    }
    // Hands out references into the world, so each pass sees the vehicles where they are now.
    const auto vehicles = [&] {
        return vehicle_ids |
               std::views::transform([&](MobileId id) -> Mobile& { return world[id]; });
    };
    // Copies the cells out first, because toggling a block changes the very records that are read
    // here.
    const auto blocked_cells = [&] {
        std::vector<Cell> cells;
        for (const MobileId id : road_block_table) {
            if (!world[id].has(MobileFlag::off_map)) {
                cells.push_back(world[id].position);
            }
        }
        return cells;
    };
    int sent = 0;
    int refused_under_a_vehicle = 0;
    for (int tick = 0; tick < 30'000; ++tick) {
        // Patrol cars race about with their sirens on, passing others on their cells.
        for (const OfficerId officer : all<OfficerId>) {
            Mobile& car = world[car_of(officer)];
            if (car.state == VehicleState::parked) {
                unpark_vehicle(world.map, car);
                send_vehicle_to(car, get_building_door(BuildingId(sent++ % BuildingId::count)));
            }
            if (!car.has(MobileFlag::siren)) {
                switch_siren_on(events, car);
            }
        }
        // Every 300th round, tick 0 included, moves the blocks instead of the city, so the checks
        // below also see the city right after the change.
        if (tick % 300 != 0) {
            run_world_tick(world, events);
        } else {
            // Some citizens stop at the kerb and set off again: for a moment they hold no cell.
            for (const MobileId id : civilian_cars) {
                if (id.index % 8 == 0 && world[id].state == VehicleState::driving) {
                    request_pull_in(world, events, world[id]);
                    unpark_vehicle(world.map, world[id]);
                }
            }
            // Toggling a block's own cell removes it, which frees the table for new ones.
            for (const Cell cell : blocked_cells()) {
                toggle_road_block(world, cell);
            }
            for (const Mobile& vehicle : vehicles()) {
                // Such a cell looks free by its bit, yet a vehicle stands on it. The toggle must
                // find the vehicle and refuse.
                if (!world.map[vehicle.position].has(CellFlag::car)) {
                    refused_under_a_vehicle += !toggle_road_block(world, vehicle.position);
                }
            }
            for (const Mobile& vehicle : vehicles()) {
                // Puts a block right in front of each vehicle, across the map's edge if need be.
                // Where two vehicles face the same cell, the second toggle can take away the block
                // of the first.
                toggle_road_block(world, wrapped(vehicle.position + step_of(vehicle.heading)));
            }
            // With too few blocks in place, the checks below would prove little.
            ASSERT_GE(blocked_cells().size(), road_block_table.count / 2);
        }
        for (const Cell cell : blocked_cells()) {
            // The bit is what keeps vehicles out, so a vehicle that passes must not clear it.
            ASSERT_TRUE(world.map[cell].has(CellFlag::car)) << "a block lost its bit at " << cell;
            ASSERT_TRUE(std::ranges::none_of(
                vehicles(), [&](const Mobile& vehicle) { return vehicle.position == cell; }))
                << "a vehicle drove through the block at " << cell;
        }
    }
    EXPECT_GT(refused_under_a_vehicle, 0) << "no case of a vehicle without its bit came up";
}

/// Gives fields any value that a saved game may hold, with no regard for the other fields.
class Scrambler {
public:
    explicit Scrambler(unsigned seed) : dice_(seed) {}

    void scramble(World& world) {
        for (int count = 0; count < 3000; ++count) {
            // Any combination of flags may come up, even ones that make no sense together. Cells
            // may be drawn twice, so fewer than 3000 may change.
            world.map[cell()] = CellFlags::from_bits(below(1 << cell_flag_count));
        }
        for (Mobile& mobile : world.mobile_table) {
            scramble(mobile);
        }
        for (OfficerRecord& officer : world.officer_table) {
            officer.target_person = maybe<MobileId>();
            officer.crime = maybe<CrimeId>();
        }
        for (RookieRecord& rookie : world.rookie_table) {
            rookie = {maybe<OfficerId>(), cell()};
        }
        for (ServiceUnit* unit : {&world.coroner, &world.paramedics}) {
            std::ranges::generate(unit->queue, [&] { return maybe<MobileId>(); });
            unit->job = maybe<MobileId>();
        }
        world.swat = {static_cast<SwatPhase>(below(5)), byte(), false, maybe<MobileId>(), cell()};
    }

private:
    std::mt19937 dice_;

    int below(int limit) { return static_cast<int>(dice_() % limit); }
    /// Small numbers mean the most.
    u8 byte() { return static_cast<u8>(below(below(4) == 0 ? 256 : 4)); }
    /// And the edges are the most dangerous.
    int coordinate() { return below(2) == 0 ? below(map_size) : (map_size - 1) * below(2); }
    // Each coordinate lies on an edge at least half the time, so about one cell in four or more is
    // a corner of the map.
    Cell cell() { return {coordinate(), coordinate()}; }

    // Empty half the time, otherwise any id within the table, whether or not it suits the field.
    template <typename AnyId>
    std::optional<AnyId> maybe() {
        return below(2) == 0 ? std::optional(AnyId(below(AnyId::count))) : std::nullopt;
    }

    void scramble(Mobile& mobile) {
        mobile.position = cell();
        mobile.target = cell();
        mobile.flags = MobileFlags::from_bits(below(1 << mobile_flag_count));
        mobile.sprite_base = Sprite::civilian_car + below(sprite_count);
        mobile.state.number = static_cast<u8>(below(14));
        mobile.heading = heading_from(byte());
        mobile.Spr_Zone = ZoneId(below(ZoneId::count));
        mobile.crime_kind = static_cast<CrimeType>(below(crime_type_count));
        mobile.victim = maybe<MobileId>();
        mobile.timer = byte();
        mobile.crime_delay = byte();
        // The cast makes steps in both directions: 3 stays 3, but 200 becomes -56.
        mobile.junction_dx = static_cast<i8>(byte());
        mobile.junction_dy = static_cast<i8>(byte());
        for (u8* number : {&mobile.step_period, &mobile.phase, &mobile.quarter_step,
                           &mobile.decide_phase, &mobile.station_row, &mobile.shots_left,
                           &mobile.robbery_site, &mobile.blocked_steps, &mobile.waypoint}) {
            *number = byte();
        }
    }
};

TEST(Simulation, NonsenseInRangeStaysInRange) {
    // The same number seeds the city and the scrambler, so the seed in the message is enough to
    // repeat a failure.
    for (u16 seed = 0; seed < 60; ++seed) {
        World world = start_in_calverly(seed);
        Scrambler(seed).scramble(world);
        RecordedEvents events;
        for (int tick = 0; tick < 300; ++tick) {
            run_world_tick(world, events);
            // Asks only that positions, targets and frames stay in range, not that anyone behaves
            // sensibly. It is checked after every tick, so the message names the first bad one.
            ASSERT_TRUE(std::ranges::all_of(world.mobile_table,
                                            [](const Mobile& mobile) {
                                                return is_on_map(mobile.position) &&
                                                       is_on_map(mobile.target) &&
                                                       number_of(mobile.frame) < sprite_count;
                                            }))
                << "seed " << seed << ", tick " << tick;
        }
    }
}

} // namespace
} // namespace brackmoor
