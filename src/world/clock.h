// The game's own time: a clock and calendar that gain a second about every nine ticks.
#pragma once

#include "base/flags.h"

namespace brackmoor {

inline constexpr int seconds_per_minute = 60;
inline constexpr int minutes_per_hour = 60;
inline constexpr int hours_per_day = 24;
inline constexpr int days_per_week = 7;
inline constexpr int longest_month = 31;
inline constexpr int months_per_year = 12;

/// The parts of the clock line on the screen.
enum class ClockPart : u8 { minutes = 1, hours = 2, day = 4, month = 8, colon = 16 };

using ClockParts = Flags<ClockPart>;
inline constexpr int clock_part_count = 5;

struct GameClock {
    bool running = false;
    ClockParts dirty; ///< changed since the line was last drawn
    u16 fraction = 0; ///< of a second, in 65,536ths
    u8 second = 0;
    u8 minute = 0;
    u8 hour = 0;
    u8 day = 0;     ///< 0 is the 1st
    u8 month = 0;   ///< 0-11
    u8 weekday = 0; ///< 0-6 from Monday
    u16 days_left = 0;

    friend constexpr bool operator==(const GameClock&, const GameClock&) = default;
};

/// 07:00 on Monday the 1st of January, with eight days to go. It neither starts nor stops the
/// clock.
void init_clock(GameClock& clock);
void mark_clock_dirty(GameClock& clock);
void start_clock(GameClock& clock);
void stop_clock(GameClock& clock);
void tick_clock(GameClock& clock);
/// One tick of game time, running or not. Returns what changed.
ClockParts advance_clock(GameClock& clock);

} // namespace brackmoor
