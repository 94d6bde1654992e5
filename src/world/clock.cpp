/*
 * Advances the calendar by adding a fixed fraction of a second each tick and passing carries
 * upwards. The parts of the display that changed are gathered in the clock's dirty flags.
 */
#include "world/clock.h"

#include <array>

namespace brackmoor {
namespace {

// Nine ticks make 65,529, just short of 65,536, so the first second takes ten ticks; the 7,274
// left over lets the next one fill in nine.
constexpr u16 fraction_per_tick = 7281;
constexpr u8 first_hour = 7;
constexpr u16 days_in_a_game = 8;
constexpr std::array<int, months_per_year> month_lengths{31, 28, 31, 30, 31, 30,
                                                         31, 31, 30, 31, 30, 31};

/// Counts one up; true when that carries into the next larger unit.
bool count_up(u8& value, int limit) {
    const bool carries = value + 1 >= limit;
    value = carries ? 0 : static_cast<u8>(value + 1);
    return carries;
}

} // namespace

void init_clock(GameClock& clock) {
    // Fields not named here go back to their defaults, so the time restarts while the running
    // state is carried over.
    clock = {
        .running = clock.running, .dirty = {}, .hour = first_hour, .days_left = days_in_a_game};
    mark_clock_dirty(clock);
}

void mark_clock_dirty(GameClock& clock) {
    using enum ClockPart;
    clock.dirty = {minutes, hours, day, month, colon};
}

void start_clock(GameClock& clock) {
    clock.running = true;
}

void stop_clock(GameClock& clock) {
    clock.running = false;
}

void tick_clock(GameClock& clock) {
    if (clock.running) {
        clock.dirty.set(advance_clock(clock));
    }
}

ClockParts advance_clock(GameClock& clock) {
    using enum ClockPart;
    clock.fraction += fraction_per_tick;
    // The 16-bit sum has wrapped exactly when it is smaller than what was added.
    const bool second_is_full = clock.fraction < fraction_per_tick;
    if (!second_is_full || !count_up(clock.second, seconds_per_minute)) {
        return {};
    }
    if (!count_up(clock.minute, minutes_per_hour)) {
        return minutes;
    }
    if (!count_up(clock.hour, hours_per_day)) {
        return {minutes, hours};
    }
    // The count stays at 0 once the days are used up.
    if (clock.days_left != 0) {
        --clock.days_left;
    }
    count_up(clock.weekday, days_per_week);
    // The month's length is looked up before the month moves on. February always has 28 days.
    if (!count_up(clock.day, month_lengths[clock.month])) {
        return {minutes, hours, day};
    }
    count_up(clock.month, months_per_year);
    return {minutes, hours, day, month};
}

} // namespace brackmoor
