// The sound effects as the PC speaker plays them: one tone, swept and shaken.
#pragma once

#include "base/sound_effect.h"

#include <functional>

namespace brackmoor {

namespace pc {
class Speaker;
}

/// Times are in timer ticks, frequencies in Hz.
struct SpeakerEffect {
    u16 duration = 0; ///< 0: no effect
    u16 start = 0;
    u16 limit = 0; ///< a rising sweep ends above it, a falling one at or below it
    i16 step = 0;  ///< 0: a steady tone
    u16 ticks_per_step = 0;
    u16 repeat = 0;    ///< how many sweeps are played; 0 is one too
    u16 jitter = 0;    ///< the tone is raised at random by up to half of this
    bool wrap = false; ///< the next sweep starts as far in as the last one overshot
};

const SpeakerEffect& speaker_effect_for(Effect effect);

/// Draws the next number from the game's generator.
using RandomSource = std::function<u16()>;

class SpeakerPlayer {
public:
    SpeakerPlayer(pc::Speaker& speaker, RandomSource get_random);

    /// Replaces the effect that is playing.
    void start_speaker_effect(const SpeakerEffect& effect);
    void stop_speaker_effect();
    /// Called 72.8 times a second.
    void tick_speaker_effect();

private:
    bool step_sweep();
    bool move_frequency();

    pc::Speaker& speaker_;
    RandomSource get_random_;
    SpeakerEffect effect_; ///< its duration, ticks per step and repeat count down
    u16 frequency_ = 0;
    u16 step_reload_ = 0;
};

} // namespace brackmoor
