// How a screen or an order that waits in a loop of its own keeps the game alive. Any of these may
// end the game, by an exception that is caught above all screens.
#pragma once

namespace brackmoor {

class Ticks {
public:
    /// One frame in which the city moves.
    virtual void run_game_tick() = 0;
    /// One frame in which only the pointer moves.
    virtual void run_idle_tick() = 0;
    /// Answers F10, for loops that run neither tick.
    virtual void check_abort_key() = 0;

protected:
    ~Ticks() = default;
};

} // namespace brackmoor
