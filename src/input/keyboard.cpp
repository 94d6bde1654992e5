/*
 * Turns keyboard interrupts into two kinds of record: the last scan code, which the waits poll,
 * and the tables of held and struck keys, which feed the pointer's steps. Presses enter only
 * through the interrupt handler; the other methods read the records or clear them. A wait whose
 * code has not come yet therefore needs the handler installed, or it does not end.
 */
#include "input/keyboard.h"

#include "pc/machine.h"

#include <algorithm>
#include <utility>

namespace brackmoor {

namespace {

constexpr int arrow_key_step = 4;

} // namespace

void Keyboard::install_keyboard_handler() {
    // The handler captures this object, so it has to be removed before the object is destroyed.
    old_vector_ =
        std::exchange(machine_.vectors().keyboard, [this] { handle_keyboard_interrupt(); });
    clear_key_table();
}

void Keyboard::remove_keyboard_handler() {
    machine_.vectors().keyboard = old_vector_;
}

std::optional<Key> Keyboard::pressed_key() const {
    return is_make_code(last_scan_code_) ? std::optional(key_of(last_scan_code_)) : std::nullopt;
}

Key Keyboard::wait_for_key(std::initializer_list<Key> keys) {
    for (;;) {
        if (const Key key = wait_for_any_key(); std::ranges::count(keys, key) != 0) {
            consume(key);
            return key;
        }
    }
}

Key Keyboard::wait_for_any_key() {
    clear_last_scan_code();
    return wait_until_pressed();
}

void Keyboard::wait_space_key() {
    wait_for_code(make_code(Key::space));
    consume(Key::space);
    // Cleared so that a following wait_key_char does not take the same press.
    clear_last_scan_code();
}

char Keyboard::wait_key_char() {
    const Key key = wait_until_pressed();
    clear_last_scan_code();
    return scan_to_char(make_code(key));
}

void Keyboard::wait_shift_release() {
    if (pressed_key() == Key::left_shift) {
        wait_for_code(break_code(Key::left_shift));
    }
}

bool Keyboard::consume(Key key) {
    const bool was_down = is_down(key);
    key_down_table_[number_of(key)] = false;
    return was_down;
}

Point Keyboard::get_arrow_key_deltas() {
    // Emptying struck_ makes a tap count once; a held key is still in the table and steps again at
    // the next call.
    const auto active = key_down_table_ | std::exchange(struck_, {});
    const auto step = [&active](Key back, Key forward) {
        if (active[number_of(back)]) {
            return -arrow_key_step;
        }
        return active[number_of(forward)] ? arrow_key_step : 0;
    };
    return {step(Key::left, Key::right), step(Key::up, Key::down)};
}

void Keyboard::handle_keyboard_interrupt() {
    last_scan_code_ = machine_.keyboard_controller().scan_code();
    const std::size_t key = number_of(key_of(last_scan_code_));
    key_down_table_[key] = is_make_code(last_scan_code_);
    // The release clears the held bit but leaves struck_ set, so a tap between two pointer steps
    // is not lost.
    if (key_down_table_[key]) {
        struck_[key] = true;
    }
}

void Keyboard::wait_for_code(u8 code) {
    while (last_scan_code_ != code) {
        machine_.wait_for_retrace();
    }
}

Key Keyboard::wait_until_pressed() {
    while (!is_make_code(last_scan_code_)) {
        machine_.wait_for_retrace();
    }
    return key_of(last_scan_code_);
}

} // namespace brackmoor
