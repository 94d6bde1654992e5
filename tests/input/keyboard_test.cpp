/*
 * Sends key events from a fake host into a simulated machine and checks what the game's keyboard
 * handler makes of them. Time advances when a test waits for retraces or when a call itself waits
 * for a key. The number of retraces between two steps therefore decides which presses, repeats and
 * releases have arrived.
 */
#include "input/keyboard.h"
#include "pc/machine.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

class KeyboardTest : public testing::Test {
protected:
    KeyboardTest() { keyboard.install_keyboard_handler(); }

    // The members are built in this order and each refers to the one before, so they must not be
    // rearranged.
    FakeHost host;
    pc::Machine machine{host};
    Keyboard keyboard{machine};
};

TEST_F(KeyboardTest, ATapIsSeenByBothTestsAndNeverByDos) {
    host.tap(Key::space);
    machine.wait_for_retraces(4);
    EXPECT_EQ(keyboard.pressed_key(), Key::space);
    EXPECT_TRUE(keyboard.is_down(Key::space));

    machine.wait_for_retrace();
    // A release sends the make code with the top bit set: 0x39 for Space becomes 0xB9.
    EXPECT_EQ(keyboard.last_scan_code(), 0xB9);
    EXPECT_FALSE(keyboard.pressed_key());
    EXPECT_FALSE(keyboard.is_down(Key::space));
    EXPECT_FALSE(machine.dos().key_waiting());

    // Shows that DOS does get keys without the handler, or the check above would prove little.
    keyboard.remove_keyboard_handler();
    host.tap(Key::digit_3);
    EXPECT_EQ(machine.dos().read_key(), '3');
}

TEST_F(KeyboardTest, AConsumedKeyComesBackWhenItRepeats) {
    host.press(Key::escape);
    machine.wait_for_retrace();
    EXPECT_TRUE(keyboard.consume(Key::escape));
    // Esc is still held, but once consumed it counts as up until the keyboard repeats it, which
    // happens between 20 and 30 retraces later.
    machine.wait_for_retraces(20);
    EXPECT_FALSE(keyboard.consume(Key::escape));
    machine.wait_for_retraces(10);
    EXPECT_TRUE(keyboard.consume(Key::escape));
}

TEST_F(KeyboardTest, WaitingForAKeyIgnoresEarlierPressesAndOtherKeys) {
    host.tap(Key::y);
    machine.wait_for_retrace();
    // Y has already arrived when the wait begins, while Q and N are still on their way.
    host.tap(Key::q);
    host.tap(Key::n);
    EXPECT_EQ(keyboard.wait_for_key({Key::y, Key::n}), Key::n);
    EXPECT_EQ(keyboard.pressed_key(), Key::n);
}

TEST_F(KeyboardTest, WaitingForSpaceTakesAnEarlierPress) {
    host.tap(Key::space);
    machine.wait_for_retrace();
    keyboard.wait_space_key();
    // The one frame is the retrace above, so the wait itself returned at once.
    EXPECT_EQ(host.frames, 1);
    EXPECT_EQ(keyboard.last_scan_code(), 0);
    EXPECT_FALSE(keyboard.is_down(Key::space)); // it would give the order under the pointer
}

TEST_F(KeyboardTest, KeysGiveTheirCharacters) {
    const std::pair<Key, char> cases[] = {
        {Key::escape, 0x1B}, {Key::digit_1, '1'}, {Key::backspace, 8}, {Key::p, 'P'},
        {Key::enter, 13},    {Key::grave, '`'},   {Key::z, 'Z'},       {Key::slash, '?'},
        {Key::space, ' '},   {Key::f1, 0},        {Key::left, 1},      {Key::right, 2},
        {Key::up, 3},        {Key::down, 4},      {Key{0x58}, 0}};
    for (const auto& [key, character] : cases) {
        host.tap(key);
        // The plus promotes the code to an int, so that a failure prints a number and not a
        // character.
        EXPECT_EQ(keyboard.wait_key_char(), character) << +make_code(key);
    }
}

TEST_F(KeyboardTest, ACursorKeyTapBetweenTwoLooksGivesOneStep) {
    host.tap(Key::down);
    machine.wait_for_retraces(3);
    EXPECT_EQ(keyboard.get_arrow_key_deltas(), (Point{0, 4}));
    // No frame has passed since the last look, so the same tap must not give a second step.
    EXPECT_EQ(keyboard.get_arrow_key_deltas(), Point{});
}

TEST_F(KeyboardTest, LeftWinsOverRightAndUpOverDown) {
    host.press(Key::right);
    host.press(Key::down);
    machine.wait_for_retraces(2);
    EXPECT_EQ(keyboard.get_arrow_key_deltas(), (Point{4, 4}));
    // Right and Down are still held when Left and Up join them.
    host.press(Key::left);
    host.press(Key::up);
    machine.wait_for_retraces(2);
    EXPECT_EQ(keyboard.get_arrow_key_deltas(), (Point{-4, -4}));
}

} // namespace
} // namespace brackmoor
