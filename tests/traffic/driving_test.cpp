/*
 * Drives a single car over small maps drawn as text and checks where it stands after a counted
 * number of steps. Driving holds the car and the means to place and step it; Junction adds a stop
 * line with its exits and a way to cross in one call. A test draws its lanes first, then puts the
 * car down, then sets whatever fields it needs, because putting the car down reads the lane and
 * wipes the car.
 */
#include "support/world_fixture.h"
#include "traffic/driving.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/road_blocks.h"

namespace brackmoor {
namespace {

using testing::ElementsAre;
using enum Heading;

class Driving : public WorldTest {
protected:
    Mobile& car = world[civilian_cars[0]];

    void put(Cell cell, Cell destination = {100, 100}) {
        // Must come before the reset, which forgets where the car stood; otherwise a phantom car
        // would go on blocking that cell.
        world.map[car.position].clear(CellFlag::car);
        car = {};
        car.position = cell;
        car.target = destination;
        // Taken from the lane, so the cell must be drawn by now.
        car.heading = lane_direction(world.map[cell]);
        world.map[cell].set(CellFlag::car);
    }

    void step(int count = 1) {
        for (int done = 0; done < count; ++done) {
            step_vehicle(world, events, car, drive_vehicle);
            set_vehicle_frame(car);
        }
    }

    // Fails the test if the state is not reached within 100 steps.
    void step_until(VehicleState state) {
        repeat_until([&] { step(); }, [&] { return car.state == state; }, 100);
    }
};

// East of column 119 comes column 0.
TEST_F(Driving, WrapsRoundTheMap) {
    draw({119, 5}, {">"});
    put({119, 5});
    step();
    EXPECT_EQ(car.position, (Cell{0, 5}));
    EXPECT_TRUE((world.map[{0, 5}].has(CellFlag::car)));
    EXPECT_FALSE((world.map[{119, 5}].has(CellFlag::car)));
}

TEST_F(Driving, ABlockedCarHootsOnScreenAndSideStepsAtTheTwentiethStep) {
    draw({5, 3}, {"^.", "^."});
    world.map[{5, 3}].set(CellFlag::bod);
    put({5, 4});
    step(20);
    // The twentieth step starts the count afresh even though there was no lane to side-step to,
    // only pavement. No sound is recorded before the map view is enabled.
    EXPECT_EQ(car.blocked_steps, 0);
    EXPECT_TRUE(events.sounds.empty());

    // Now there is a lane beside the car, and the next twentieth step takes it.
    draw({6, 4}, {">"});
    enable_map_view(world);
    step(19);
    EXPECT_EQ(car.position, (Cell{5, 4}));
    EXPECT_FALSE(events.sounds.empty());
    step();
    EXPECT_EQ(car.position, (Cell{6, 4}));
    EXPECT_EQ(car.heading, east);
}

// The signal is read from the cell to the right of the lane, (6, 6). Beyond the crossing at column
// 6, a car at column 10 still holds this one back, while one at column 11 does not.
TEST_F(Driving, WaitsAtALevelCrossingForTheSignalAndForRoomBeyond) {
    draw({5, 5}, {">>>>>>>"});
    world.map[{6, 5}].set(CellFlag::rlx);
    const struct {
        Cell cell;
        CellFlag flag;
        bool waits;
    } cases[] = {{{6, 6}, CellFlag::tl0, true},
                 {{10, 5}, CellFlag::car, true},
                 {{11, 5}, CellFlag::car, false}};
    for (const auto& [cell, flag, waits] : cases) {
        put({5, 5});
        world.map[cell].set(flag);
        step();
        EXPECT_EQ(car.position.x, waits ? 5 : 6);
        // Waiting here does not count as being blocked, so it does not build up to a side-step.
        EXPECT_EQ(car.blocked_steps, 0);
        world.map[cell].clear(flag);
    }
}

// The car moves east to (6, 5), so left is north. A destination 0, 1 or 2 cells to the left counts
// as passed and sets 2; one cell to the right or 3 to the left leaves 0. The last entry is the
// fourth pass and gives 15.
TEST_F(Driving, PassingTheDestinationSwapsTheNextTurnAndEveryFourthTimeMany) {
    draw({5, 5}, {">>"});
    std::vector<int> swaps;
    for (const int to_the_left : {-1, 0, 1, 2, 3, 1}) {
        // put() wipes the car, so the count is carried over by hand.
        const u8 passes = car.pass_count;
        put({5, 5}, {6, 5 - to_the_left});
        car.pass_count = passes;
        step();
        swaps.push_back(car.swap_count);
    }
    EXPECT_THAT(swaps, ElementsAre(0, 2, 2, 2, 0, 15));
}

// The order is for column 6, but that has a building beside it, column 7 has `tcrs` and column 8 a
// parked car. Column 9 is the first that will do.
TEST_F(Driving, AnOrderedCarParksAtTheFirstKerbThatAllowsIt) {
    draw({5, 5}, {">>>>>>", "##...."});
    world.map[{7, 5}].set(CellFlag::tcrs);
    world.map[{8, 5}].set(CellFlag::pcar);
    put({5, 5});
    send_vehicle_to(car, {6, 5});
    step(3);
    EXPECT_EQ(car.frame, car.sprite_base + 9) << "passing the parked car";
    step_until(VehicleState::parked);
    EXPECT_EQ(car.position, (Cell{9, 5}));
    EXPECT_EQ(car.frame, car.sprite_base + 13);
    // The whole cell is compared, so a flag left over from driving would show.
    EXPECT_EQ(world.map[car.position], CellFlags(CellFlag::bit0, CellFlag::bit1, CellFlag::pcar));

    unpark_vehicle(world.map, car);
    EXPECT_EQ(world.map[car.position], lane(east));
}

TEST_F(Driving, ACarParkIsEnteredFromTheSouthAndLeftToTheNorth) {
    draw({4, 1}, {">>>>>", //
                  "P.P.#", //
                  "P.P.#", //
                  "<<<<<"});
    for (const Cell entrance : {Cell{5, 4}, Cell{7, 4}}) {
        world.map[entrance].set(CellFlag::cent);
    }
    // Of the four spaces this leaves (4, 2) free, which is on the second aisle.
    for (const Cell taken : {Cell{6, 2}, Cell{6, 3}, Cell{4, 3}}) {
        world.map[taken].set(CellFlag::car);
    }
    put({8, 4});
    car.flags = MobileFlag::seek_carpark;
    // One step west to the entrance at (7, 4), then three north through the aisle.
    step(4);
    ASSERT_EQ(car.position, (Cell{7, 1})) << "the first aisle is full";

    shift_vehicle(world.map, car, {8, 4});
    car.heading = west;
    step_until(VehicleState::parked);
    EXPECT_EQ(car.position, (Cell{4, 2}));

    unpark_vehicle(world.map, car);
    clear_road_blocks(world);
    // The first toggle sets the block and the second lifts it. While it stands, the car has to
    // stay in its space.
    ASSERT_TRUE(toggle_road_block(world, {5, 2}));
    step(3);
    EXPECT_EQ(car.position, (Cell{4, 2})) << "a road block in the aisle";
    ASSERT_TRUE(toggle_road_block(world, {5, 2}));
    step_until(VehicleState::driving);
    EXPECT_EQ(car.position, (Cell{5, 1}));
    EXPECT_EQ(car.heading, east);
    EXPECT_FALSE(car.has(MobileFlag::seek_carpark));
}

/// A northbound stop line at (20, 20), with exits to the left, straight on and to the right.
class Junction : public Driving {
protected:
    static constexpr Cell stop_line{20, 20};
    static constexpr Cell left{18, 18};
    static constexpr Cell straight{20, 17};
    static constexpr Cell right{20, 19};

    // The `s` at (18, 16) is an exit too, but a southbound one: with the other three gone, the car
    // must report that there is none rather than take it.
    Junction() {
        draw({18, 16}, {"s##", //
                        "##n", //
                        "w##", //
                        "##e", //
                        "##N"});
    }

    Cell cross() {
        // The car starts to cross in this step; without it the loop would find it not crossing and
        // stop at once.
        step();
        repeat_until([&] { step(); }, [&] { return car.state != VehicleState::crossing_junction; },
                     10);
        return car.position;
    }
};

// The shorter way round the map decides: 59 cells east is right, but 60 counts as west, and 61
// south counts as north, so straight on. Straight south falls to the right. A swap count of 2
// exchanges left and right and leaves straight on alone; a count of 1 changes nothing.
TEST_F(Junction, TheExitLiesOnTheSideOfTheDestination) {
    const struct {
        Cell way;
        u8 swap_count;
        Cell exit;
    } cases[] = {
        {{10, 0}, 0, right},     {{-10, 0}, 0, left},     {{59, 0}, 0, right}, {{60, 0}, 0, left},
        {{0, -10}, 0, straight}, {{0, 61}, 0, straight},  {{0, 60}, 0, right}, {{10, 0}, 1, right},
        {{10, 0}, 2, left},      {{0, -10}, 2, straight}, {{0, 10}, 2, left},
    };
    for (const auto& [way, swap_count, exit] : cases) {
        put(stop_line, stop_line + way);
        car.swap_count = swap_count;
        EXPECT_EQ(cross(), exit) << "for " << way << ", swap count " << int{swap_count};
        EXPECT_EQ(car.heading, lane_direction(world.map[exit]));
    }
}

TEST_F(Junction, AMissingExitIsReplacedAndNoExitIsAFault) {
    world.map[straight] = world.map[right] = {};
    for (const Cell way : {Cell{10, 0}, Cell{0, -10}}) {
        put(stop_line, stop_line + way);
        EXPECT_EQ(cross(), left);
    }
    put(stop_line);
    world.map[left] = {};
    // cross() takes just one step if the car does not begin to cross.
    EXPECT_EQ(cross(), stop_line);
    EXPECT_THAT(events.faults, ElementsAre("no exits"));
}

TEST_F(Junction, ALeftTurnShowsTheDiagonalImageAndMayChangeLane) {
    // The second westbound lane runs to the right of the left exit.
    draw({17, 17}, {"<<"});
    put(stop_line, {10, 10});
    step(3);
    EXPECT_EQ(car.frame, car.sprite_base + 7);
    step();
    ASSERT_EQ(car.state, VehicleState::changing_lane_right);
    world.map[{17, 17}].set(CellFlag::car);
    // Thirty steps go past the twentieth, where other blocked cars side-step; this one must hold
    // its place until the lane is free.
    step(30);
    EXPECT_EQ(car.position, left);
    world.map[{17, 17}].clear(CellFlag::car);
    step();
    EXPECT_EQ(car.position, (Cell{17, 17}));
}

TEST_F(Junction, ABlockedManoeuvreIsGivenUpForASideStep) {
    draw({21, 20}, {"^"});
    // The right exit is also the cell directly ahead of the stop line.
    world.map[right].set(CellFlag::car);
    put(stop_line);
    step(19);
    EXPECT_EQ(car.position, stop_line);
    step();
    EXPECT_EQ(car.position, (Cell{21, 20}));
    // The crossing is dropped, not resumed from the new lane.
    EXPECT_EQ(car.state, VehicleState::driving);
}

// On amber a reckless car goes if the low byte drawn is 3 but not if it is 4. Others wait even on
// a 0, and nobody passes a stop light.
TEST_F(Junction, TheLightBesideTheLaneHoldsAllButTheLuckyReckless) {
    const struct {
        LightCode light;
        bool reckless;
        u8 dice;
        bool goes;
    } cases[] = {{LightCode::stop, true, 0, false},
                 {LightCode::amber, false, 0, false},
                 {LightCode::amber, true, 4, false},
                 {LightCode::amber, true, 3, true},
                 {LightCode::go, false, 9, true}};
    for (const auto& test : cases) {
        put(stop_line);
        set_light_code(world.map[{21, 20}], test.light);
        car.flags.assign(MobileFlag::reckless, test.reckless);
        // Loaded last, right before the step that draws the number.
        load_dice([&](u16 word) { return low_byte(word) == test.dice; });
        step();
        EXPECT_EQ(car.position != stop_line, test.goes);
    }
}

TEST_F(Junction, TheTwentyFourthWithoutArrivingStartsADetour) {
    put(stop_line, {30, 20});
    // The first crossing makes the 23rd choice and still turns right, towards the destination.
    car.exit_choices = 22;
    EXPECT_EQ(cross(), right);
    shift_vehicle(world.map, car, stop_line);
    car.heading = north;
    load_dice([](u16 word) { return high_byte(word) == 4; });
    // The detour takes effect at once: the destination lies east, yet the car turns left. A high
    // byte of 4 leaves a swap count of 5.
    EXPECT_EQ(cross(), left);
    EXPECT_EQ(car.swap_count, 5);

    // Any count but 0 would do, to show that arriving clears it.
    car.exit_choices = 10;
    car.target = car.position;
    step();
    EXPECT_EQ(car.exit_choices, 0);
}

} // namespace
} // namespace brackmoor
