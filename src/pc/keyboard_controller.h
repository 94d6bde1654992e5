// Turns the host's key events into scan codes, at a pace that a polling program cannot miss.
//
// The game keeps no key buffer, only the last code and which keys are down, and it looks once a
// frame at best. A desktop can report a press and its release in the same instant. So codes leave
// here one a retrace, and a press is left standing for a few retraces before anything follows it.
#pragma once

#include "base/key.h"

#include <bitset>
#include <deque>
#include <optional>

namespace brackmoor::pc {

class KeyboardController {
public:
    /// A press stands for this many retraces, so three frames without a poll cannot lose it.
    static constexpr int press_retraces = 4;
    static constexpr int repeat_delay_retraces = 30;
    static constexpr int repeat_period_retraces = 6;

    void press(Key key);
    void release(Key key);
    void release_all();

    /// Moves on by one retrace; true if a new scan code raises the keyboard interrupt.
    bool advance();

    /// The code of the latest interrupt.
    u8 scan_code() const { return scan_code_; }

private:
    void send_pending_code();

    std::bitset<key_count> held_;
    std::deque<u8> pending_;
    u8 scan_code_ = 0;
    int retraces_to_next_code_ = 0;
    std::optional<Key> repeating_;
    int retraces_to_repeat_ = 0;
};

} // namespace brackmoor::pc
