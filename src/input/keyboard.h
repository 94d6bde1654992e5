// The game's own keyboard handler. It keeps which keys are held and the last scan code, and nothing
// else: no buffer, no shift state. While it is installed no key reaches DOS.
#pragma once

#include "base/geometry.h"
#include "base/key.h"
#include "pc/interrupt_vectors.h"

#include <bitset>
#include <initializer_list>
#include <optional>

namespace brackmoor {

namespace pc {
class Machine;
}

/// Every wait here lets one retrace pass between two looks.
class Keyboard {
public:
    explicit Keyboard(pc::Machine& machine) : machine_(machine) {}
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    void install_keyboard_handler();
    void remove_keyboard_handler();

    // Single presses

    u8 last_scan_code() const { return last_scan_code_; }
    void clear_last_scan_code() { last_scan_code_ = 0; }
    /// The key of the last scan code, if that was a press.
    std::optional<Key> pressed_key() const;

    /// Clears the last scan code and waits for a press of one of `keys`, which stays in it. The
    /// key no longer counts as held, or the screen underneath would take it for a click.
    Key wait_for_key(std::initializer_list<Key> keys);
    /// Clears the last scan code and waits for any press.
    Key wait_for_any_key();

    /// These two also accept a press made before the call, and consume it.
    void wait_space_key();
    char wait_key_char();

    /// If the left Shift key was the last one pressed, waits until it is let go. The game has no
    /// use for it at present.
    void wait_shift_release();

    // Held keys

    bool is_down(Key key) const { return key_down_table_[number_of(key)]; }
    /// As is_down, but the key then counts as up until it repeats or is pressed again.
    bool consume(Key key);
    void clear_key_table() { key_down_table_.reset(); }

    /// The pointer's step for the cursor keys. Left wins over Right, and Up over Down. A
    /// tap that came and went since the last call still counts for one step.
    Point get_arrow_key_deltas();

private:
    void handle_keyboard_interrupt();
    void wait_for_code(u8 code);
    Key wait_until_pressed();

    pc::Machine& machine_;
    pc::InterruptHandler old_vector_;
    std::bitset<key_count> key_down_table_;
    std::bitset<key_count> struck_; ///< since the pointer last took its step
    u8 last_scan_code_ = 0;
};

} // namespace brackmoor
