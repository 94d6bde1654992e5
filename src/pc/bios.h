// What the BIOS does with the timer and keyboard interrupts until a program takes them over.
#pragma once

#include "base/types.h"

#include <deque>
#include <optional>

namespace brackmoor::pc {

class Bios {
public:
    void count_tick() { ++ticks_; }
    /// The timer interrupts that have reached the BIOS.
    u32 ticks() const { return ticks_; }

    /// Adds a key's character (0 if it has none) to the type-ahead buffer. Shift keys type nothing.
    void type(u8 scan_code);
    bool key_waiting() const { return !typed_.empty(); }
    std::optional<char> take_key();
    void flush_keys() { typed_.clear(); }

private:
    u32 ticks_ = 0;
    std::deque<char> typed_;
};

} // namespace brackmoor::pc
