/*
 * Checks the trains, traffic lights and crossing signals by counting updates. ticks_to_change()
 * samples one value, runs the given update until the value differs and returns the number of
 * calls, so consecutive calls measure consecutive phases. The matching init function has to run
 * first.
 */
#include "support/world_fixture.h"
#include "traffic/signals.h"
#include "traffic/trains.h"

namespace brackmoor {
namespace {

using testing::ElementsAre;

class Timetable : public WorldTest {
protected:
    const Mobile& train = world[train_a[0]];

    /// Runs `update` until `read` gives something new; returns the ticks that it took.
    template <typename Read>
    int ticks_to_change(void (*update)(World&), Read read) {
        const auto before = read();
        return repeat_until([&] { update(world); }, [&] { return read() != before; });
    }
};

TEST_F(Timetable, ATrainSpeedsUpAndBrakes) {
    init_trains(world);
    std::vector<int> gaps;
    while (train.position.y < 46) {
        gaps.push_back(ticks_to_change(update_trains, [&] { return train.position; }));
    }
    // Ticks per cell, so a smaller number is a faster train: it gains a tick with each cell up to
    // full speed at 4, then brakes for the station at row 46.
    EXPECT_THAT(std::span(gaps).first(8), ElementsAre(10, 9, 8, 7, 6, 5, 4, 4));
    EXPECT_THAT(std::span(gaps).last(6), ElementsAre(4, 4, 5, 6, 7, 8));
    // Five rows further south than train_a[0], which the loop left at row 46.
    EXPECT_EQ(world[train_a[5]].position, (Cell{54, 51}));
}

TEST_F(Timetable, ATrainStandsAtEveryStationAndTurnsAtTheEnds) {
    init_trains(world);
    const auto is_standing = [&] { return train.state == TrainState::standing; };
    for (const int station : {46, 76, 109, 76, 46, 0, 46}) {
        // The first call waits for the train to stop, the second times how long it stands. Rows
        // 109 and 0 are the ends of the line.
        ticks_to_change(update_trains, is_standing);
        EXPECT_EQ(train.position.y, station);
        EXPECT_EQ(ticks_to_change(update_trains, is_standing), 256);
    }
}

TEST_F(Timetable, LightsCycleOnTheirOwnCells) {
    // Drawn before the lights are set up, with `junc` in it, to show that changing lights leaves
    // that flag alone.
    draw({7, 32}, {"S"});
    init_traffic_lights(world);
    const auto code = [&] { return light_code(world.map[{7, 32}]); };
    using enum LightCode;
    const std::pair<LightCode, int> cycle[] = {
        {stop, 121}, {amber, 21}, {go, 101}, {amber, 16}, {stop, 101}};
    for (const auto& [shown, ticks] : cycle) {
        EXPECT_EQ(code(), shown);
        EXPECT_EQ(ticks_to_change(update_traffic_lights, code), ticks);
    }
    EXPECT_EQ(world[traffic_lights[8]].frame, Sprite::traffic_light + 1);
    EXPECT_TRUE((world.map[{7, 32}].has(CellFlag::junc)));
}

TEST_F(Timetable, ACrossingFlashesWhileATrainIsNear) {
    init_crossing_signals(world);
    const Mobile& signal = world[crossing_signals[4]];
    // Rows 29 to 53 count as near. A closed case comes last, so that the signal is still flashing
    // for the check below.
    for (const auto& [row, closed] : {std::pair{28, false}, {29, true}, {54, false}, {53, true}}) {
        world[train_b[0]].position.y = row;
        update_crossing_signals(world);
        EXPECT_EQ((world.map[{53, 44}].has(CellFlag::tl0)), closed) << row;
        EXPECT_EQ(signal.frame, signal.sprite_base + (closed ? 2 : 0)) << row;
    }
    EXPECT_EQ(ticks_to_change(update_crossing_signals, [&] { return signal.frame; }), 10);
}

} // namespace
} // namespace brackmoor
