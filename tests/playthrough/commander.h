// Plays to win. It knows all that is in the world, but acts only by pointer and keys.
//
// It takes one wanted criminal at a time: the nearest free officer walks to his block, brings him
// down if he would not come quietly, arrests him, and is left to bring him in.
#pragma once

#include "support/player.h"

namespace brackmoor {

class Commander {
public:
    explicit Commander(Player& player) : player_(player), world_(player.world()) {}

    /// From the map screen until the game has an ending, or until the frame `frame_limit`.
    void play(int frame_limit);

private:
    void take_next_step();
    void attend_trial();
    void open_next_case();
    void close_in_on(MobileId suspect);
    void confront(MobileId suspect);

    const Mobile& officer() const { return world_[person_of(world_.selected_officer)]; }

    Player& player_;
    const World& world_;
    std::optional<MobileId> suspect_; ///< whom the selected officer is after
    int next_course_at_ = 0;          ///< the frame in which he is next told where to go
};

} // namespace brackmoor
