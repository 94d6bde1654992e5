// Looks over the monkey's shoulder: counts where it gets to, and cries out when the game breaks.
#pragma once

#include "support/player.h"

#include <map>
#include <stdexcept>

namespace brackmoor {

/// How often each thing worth reaching was reached. What never was is there too, with 0.
using Tally = std::map<std::string_view, int>;

/// A fault box, a game that no longer answers, or a good saved game refused.
struct GameBroke : std::runtime_error {
    using runtime_error::runtime_error;
};

class Watcher {
public:
    explicit Watcher(Tally& tally);

    /// Once a frame. Throws GameBroke.
    void look(Player& player);

    /// True on the screens that stop the city, and at every prompt.
    bool is_city_still() const { return still_frames_ > 0; }

private:
    void look_at_city(const World& world);
    void look_at_screen(Player& player);

    Tally& tally_;
    std::vector<bool> in_sight_;
    u16 last_tick_ = 0;
    int still_frames_ = 0;
    int open_windows_ = 0;
    int court_cases_ = 0;
};

} // namespace brackmoor
