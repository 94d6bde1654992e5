#include "simulation/census.h"
#include "world/road_blocks.h"

#include <random>

namespace brackmoor {
namespace {

TEST(Simulation, TheCityLivesThroughItsFirstDay) {
    ASSERT_TRUE(is_map_playable(calverly_map()));
    World world = start_in_calverly(2);
    Census census;
    census.watch(world, 1);
    census.expect_a_living_city();
    EXPECT_GE(world.crimes.crimes_reported, criminals.count);
}

TEST(Simulation, ASeedGivesTheSameGameWhateverWasPlayedBefore) {
    RecordedEvents events;
    World second = start_in_calverly(99);
    ASSERT_TRUE(toggle_road_block(second, {0, 7}) || toggle_road_block(second, {1, 7}));
    ASSERT_TRUE(toggle_road_block(second, precinct_door + Cell{0, 2}));
    for (int tick = 0; tick < 20'000; ++tick) {
        run_world_tick(second, events);
    }
    second.random_seed = 5;
    init_world(second);

    World first = start_in_calverly(5);
    run_world_tick(first, events);
    run_world_tick(second, events);
    EXPECT_TRUE(first == second);
}

/// Gives fields any value that a saved game may hold, with no regard for the other fields.
class Scrambler {
public:
    explicit Scrambler(unsigned seed) : dice_(seed) {}

    void scramble(World& world) {
        for (int count = 0; count < 3000; ++count) {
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
    Cell cell() { return {coordinate(), coordinate()}; }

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
    for (u16 seed = 0; seed < 60; ++seed) {
        World world = start_in_calverly(seed);
        Scrambler(seed).scramble(world);
        RecordedEvents events;
        for (int tick = 0; tick < 300; ++tick) {
            run_world_tick(world, events);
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
