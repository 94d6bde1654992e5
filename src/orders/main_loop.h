// The loop in which a game is played: a tick, then a look at the orders panel.
#pragma once

namespace brackmoor {

struct Ui;

/// What the panel's save and load items do.
class SaveSlots {
public:
    static constexpr int slot_count = 6;

    virtual void select_save_slot(int slot) = 0;
    virtual void save_game() = 0;
    virtual void load_game() = 0;

protected:
    ~SaveSlots() = default;
};

/// Only the end of the game gets out of it, by an exception from inside the tick.
[[noreturn]] void run_main_loop(Ui& ui, SaveSlots& saves);

} // namespace brackmoor
