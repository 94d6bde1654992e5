/*
 * Plays scripted input into the emulated PC and checks what a DOS program would notice of it:
 * keyboard interrupts, mouse motion and buttons, typed keys, held screens and divide overflows.
 * Input is queued on the fake host first and then met as the machine waits for retraces. The
 * host's frame count is the clock of these tests, and it runs on from one wait to the next within
 * a test.
 */
#include "pc/machine.h"
#include "support/fake_host.h"

#include <gmock/gmock.h>

namespace brackmoor::pc {
namespace {

using host::Button;
using testing::ElementsAre;
using testing::Pair;

class MachineTest : public testing::Test {
protected:
    /// The keyboard interrupts of the next retraces, each with the retrace it came in.
    std::vector<std::pair<int, int>> scan_codes(int retraces) {
        std::vector<std::pair<int, int>> codes;
        machine.vectors().keyboard = [&] {
            codes.emplace_back(host.frames, machine.keyboard_controller().scan_code());
        };
        machine.wait_for_retraces(retraces);
        return codes;
    }

    /// One frame of a program that follows the mouse: where it is, and its buttons.
    std::pair<Point, int> poll_mouse() {
        machine.wait_for_retrace();
        // The driver reports motion, not a place, so the pointer is the sum of all motion read
        // since home.
        pointer = pointer + machine.mouse().read_mouse_motion();
        return {pointer, machine.mouse().read_mouse_buttons().bits()};
    }

    // The machine is built on a reference to the host, so the host must be declared first, to be
    // built before it and destroyed after it.
    FakeHost host;
    Machine machine{host};
    Point pointer = MouseDriver::home;
};

TEST_F(MachineTest, TapsWithinOneFrameAreDrawnOutInOrder) {
    host.tap(Key::y);
    host.tap(Key::left);
    host.tap(Key::y);
    // All three taps come before the first retrace, yet each code gets a retrace of its own. The
    // letter stays down for 4 frames and the arrow for 1; a release is the key's code plus 0x80,
    // so 0x15 ends as 0x95.
    EXPECT_THAT(scan_codes(60), ElementsAre(Pair(1, 0x15), Pair(5, 0x95), Pair(6, 0x4B),
                                            Pair(7, 0xCB), Pair(8, 0x15), Pair(12, 0x95)));
}

TEST_F(MachineTest, TheLastKeyHeldRepeatsUntilFocusIsLost) {
    host.press(Key::alt);
    host.press(Key::space);
    // Only the last key repeats: space goes down in frame 5, repeats 30 frames later and then
    // after 6 more, while Alt stays quiet.
    EXPECT_THAT(scan_codes(42),
                ElementsAre(Pair(1, 0x38), Pair(5, 0x39), Pair(35, 0x39), Pair(41, 0x39)));
    host.send(host::FocusLost{});
    host.release(Key::space);
    // Losing focus lets go of both keys, one per retrace, so the real release of space that
    // follows adds no third code.
    EXPECT_THAT(scan_codes(100), ElementsAre(Pair(43, 0xB8), Pair(44, 0xB9)));
}

TEST_F(MachineTest, EachShortClickIsSeenWhereItWasMade) {
    host.click({10, 20});
    host.click({300, 150}, Button::right);
    host.move({-40, 500});
    EXPECT_THAT(poll_mouse(), Pair(Point{10, 20}, 1));
    EXPECT_THAT(poll_mouse(), Pair(Point{10, 20}, 0));
    // A few retraces without a poll are not enough to make the waiting click stale.
    machine.wait_for_retraces(3);
    EXPECT_THAT(poll_mouse(), Pair(Point{300, 150}, 2));
    EXPECT_THAT(poll_mouse(), Pair(Point{300, 150}, 0));
    // The last move went outside the 320 by 200 screen, so it ends at the nearest edge: -40
    // becomes 0 and 500 becomes 199.
    EXPECT_THAT(poll_mouse(), Pair(Point{0, 199}, 0));
}

TEST_F(MachineTest, ClicksGoStaleOnlyWhileNobodyPolls) {
    int presses = 0;
    for (int i = 0; i < 30; ++i) {
        host.click({i, 0});
    }
    // A click takes two polls, one down and one up, so 30 clicks need 60 of these 100 frames. A
    // left press reads as 1, which makes the sum a count of presses.
    for (int frame = 0; frame < 100; ++frame) {
        presses += poll_mouse().second;
    }
    EXPECT_EQ(presses, 30);

    // Even a click at the very end of a long speech must not answer the question that follows.
    machine.wait_for_retraces(60);
    host.click({50, 50});
    host.send(host::ButtonChanged{Button::right, true});
    host.move({70, 70});
    machine.wait_for_retraces(1);
    // The finished click at {50, 50} is dropped, but the right button is still down, so it is
    // reported at the pointer's latest place.
    EXPECT_THAT(poll_mouse(), Pair(Point{70, 70}, 2));
    host.send(host::FocusLost{});
    EXPECT_THAT(poll_mouse(), Pair(Point{70, 70}, 0));
}

TEST_F(MachineTest, WithoutADriverTheMouseIsDead) {
    EXPECT_TRUE(machine.mouse().reset());
    Machine bare(host, {.dos = {}, .video = {}, .mouse_present = false});
    EXPECT_FALSE(bare.mouse().reset());
    host.click({10, 10});
    bare.wait_for_retrace();
    EXPECT_EQ(bare.mouse().read_mouse_motion(), Point{});
    EXPECT_TRUE(bare.mouse().read_mouse_buttons().empty());
}

TEST_F(MachineTest, DosWaitsForAKeyThatTypesSomething) {
    // The keys arrive while read_key() is already waiting. Shift alone types nothing and is up
    // again before the digit, so the answer is '2'; Escape stays queued for the checks below.
    host.on_frame = [&] {
        if (host.frames == 10) {
            host.tap(Key::left_shift);
            host.tap(Key::digit_2);
            host.tap(Key::escape);
        }
    };
    EXPECT_EQ(machine.dos().read_key(), '2');
    machine.wait_for_retraces(10);
    EXPECT_TRUE(machine.dos().key_waiting());
    machine.dos().flush_keys();
    // With the queue flushed, the read would wait for ever; the frame limit closes the host
    // instead, and the exception shows that no key was left.
    host.frame_limit = 100;
    EXPECT_THROW(machine.dos().read_key(), host::Closed);
}

TEST_F(MachineTest, AHeldScreenEndsWithTimeAKeyOrTheWindow) {
    machine.hold_screen();
    EXPECT_EQ(host.frames, 240);
    host.tap(Key::enter);
    machine.hold_screen();
    EXPECT_EQ(host.frames, 241);
    host.frame_limit = 250;
    // The window closes at frame 250, long before the 240 frames of a full hold are over. Unlike
    // read_key(), a held screen simply ends then.
    EXPECT_NO_THROW(machine.hold_screen());
}

TEST_F(MachineTest, AQuotientThatDoesNotFitRaisesTheDivideOverflow) {
    std::vector<int> addresses;
    machine.vectors().divide_overflow = [&](u16 address) { addresses.push_back(address); };

    // The largest dividend that 7 can take: one more would make the quotient 0x10000, which no
    // longer fits in 16 bits.
    const auto largest = machine.divide(0xFFFF * 7 + 6, 7);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->quotient, 0xFFFF);
    EXPECT_EQ(largest->remainder, 6);

    // The address handed to the handler is the source line of the failing division, so the two
    // calls must stay on the two lines right after this one, with nothing put between them.
    const int line = __LINE__;
    EXPECT_FALSE(machine.divide(0x10000 * 7, 7));
    EXPECT_FALSE(machine.divide(1, 0));
    EXPECT_THAT(addresses, ElementsAre(line + 1, line + 2));
}

} // namespace
} // namespace brackmoor::pc
