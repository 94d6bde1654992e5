/*
 * Moves the mouse or presses keys on the host, lets the program run and checks where the pointer
 * is and what it leaves on the screen. The fixture is on duty before a test begins, so the map,
 * panel and status line are there.
 */
#include "support/player.h"
#include "ui/status_line.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

struct PointerTest : testing::Test {
    PointerTest() { player.go_on_duty(); }

    Point after_moving_to(Point desktop) {
        player.host().move(desktop);
        // The pointer does not follow until the program has run.
        player.run(2);
        return pointer.position();
    }

    Player player;
    // Bound through `player`, so it must be declared after it.
    Pointer& pointer = player.ui().pointer;
};

TEST_F(PointerTest, StaysUnderTheMouseRightUpToTheEdges) {
    // The pointer's position stops at 317 across and 187 down.
    EXPECT_EQ(after_moving_to({500, 500}), (Point{317, 187}));
    EXPECT_EQ(after_moving_to({200, 150}), (Point{200, 150}));
    EXPECT_EQ(after_moving_to({-9, -9}), (Point{0, 0}));
}

TEST_F(PointerTest, CursorKeysMoveItUntilTheMouseDoesAgain) {
    after_moving_to({303, 150});
    player.host().press(Key::right);
    player.run(20);
    player.host().release(Key::right);
    player.run(20);
    // Steps are 4 pixels here: 303, 307, 311, 315.
    EXPECT_EQ(pointer.position(), (Point{315, 150})); // the step to 319 is dropped whole
    // One pixel left of where the mouse was, not of where the keys led.
    EXPECT_EQ(after_moving_to({302, 150}), (Point{302, 150}));
}

TEST_F(PointerTest, AHeldButtonCountsOnceAndHidesTheOther) {
    int presses = 0;
    const auto count_presses = [&] {
        presses += pointer.state().buttons.empty() ? 0 : 1;
        // Returning false keeps run_until going to its limit, so a repeated press would be
        // counted.
        return false;
    };
    player.host().send(host::ButtonChanged{host::Button::right, true});
    player.host().send(host::ButtonChanged{host::Button::left, true});
    std::ignore = player.run_until(count_presses, 30);
    EXPECT_EQ(presses, 1);
}

TEST_F(PointerTest, OverTheMapTheCursorTakesTheArrowsPlace) {
    after_moving_to({100, 50});
    // Map cells are 16 pixels wide and high: 100 / 16 is 6 and 50 / 16 is 3. The map ends at y =
    // 112, seven cells down.
    EXPECT_EQ(get_map_cursor(player.world()), player.world().map_view.origin + (Cell{6, 3}));
    EXPECT_FALSE(pointer.state().visible);

    after_moving_to({100, 112});
    EXPECT_EQ(get_map_cursor(player.world()), std::nullopt);
    EXPECT_TRUE(pointer.state().visible);
}

TEST_F(PointerTest, TheArrowLeavesNoTraceWhereThingsAreDrawnUnderIt) {
    constexpr Rect panel_and_status_line{160, 120, 160, 80};
    const auto untouched = player.pixels(panel_and_status_line);

    after_moving_to({300, 187});
    // Proves that the arrow lies inside the compared area; otherwise the last check would show
    // nothing.
    EXPECT_NE(player.pixels(panel_and_status_line), untouched);
    print_status_line(player.ui(), std::string(40, 'W'));
    // The shorter text has to blank the rest of the W's, under the arrow too.
    print_status_line(player.ui(), "Officer Dravin");
    player.choose(MenuItem::support_menu);
    player.choose(MenuItem::back);
    player.press(Key::f10);
    player.press(Key::n);

    after_moving_to({10, 10});
    EXPECT_EQ(player.pixels(panel_and_status_line), untouched);
}

} // namespace
} // namespace brackmoor
