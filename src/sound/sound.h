// The game's sound, and the timer interrupt that drives it and times the waiting screens.
#pragma once

#include "pc/interrupt_vectors.h"
#include "sound/adlib_player.h"
#include "sound/speaker_player.h"

namespace brackmoor {

class Keyboard;

namespace pc {
class Machine;
}

enum class SoundType : u8 { none, speaker, adlib };

class Sound {
public:
    /// `module` is where the AdLib module lies once it is loaded; a build without one passes an
    /// empty span, and its AdLib stays silent. The speaker's noisy effects call `get_random` from
    /// the timer interrupt.
    Sound(pc::Machine& machine, Keyboard& keyboard, Bytes module, RandomSource get_random);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Takes over the timer: 50 ticks a second for the AdLib, otherwise 72.8.
    void install_timer(SoundType type);
    void remove_timer();

    /// Replaces the effect that is playing.
    void play_sound_effect(Effect effect);
    void stop_sound();

    /// Waits for so many timer ticks, or for a key press, which stays in the last scan code.
    void wait_ticks_or_key(u32 ticks);

private:
    void handle_timer_speaker();
    void handle_timer_adlib();
    void count_tick(int ticks_per_chain);

    pc::Machine& machine_;
    Keyboard& keyboard_;
    SpeakerPlayer speaker_;
    AdlibPlayer adlib_;
    SoundType sound_type_ = SoundType::none;
    pc::InterruptHandler old_timer_vector_;
    int timer_chain_counter_ = 0; ///< ticks until the old handler is next called
    u32 tick_countdown_ = 0;
};

} // namespace brackmoor
