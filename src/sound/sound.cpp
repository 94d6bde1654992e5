/*
 * Takes over the timer interrupt to drive either the speaker or the AdLib player, and passes
 * effects on to whichever was installed. The same interrupt counts down the waits and hands a
 * share of its ticks to the handler it replaced. install_timer must come before the rest, and
 * remove_timer puts the old rate and handler back.
 */
#include "sound/sound.h"

#include "input/keyboard.h"
#include "pc/machine.h"

#include <utility>

namespace brackmoor {

namespace {

// The timer chip takes a divisor of 0 as 65536.
constexpr u16 bios_divisor = 0;         // 18.2 Hz
constexpr u16 speaker_divisor = 0x4000; // 72.8 Hz
constexpr u16 adlib_divisor = 0x5D37;   // 50 Hz

// The old handler gets one tick in so many, which keeps the BIOS clock going at about its own rate.
constexpr int speaker_ticks_per_chain = 4;
// 50 / 3 is about 16.7 ticks a second, against the usual 18.2; the speaker's 72.8 / 4 meets it.
constexpr int adlib_ticks_per_chain = 3;

} // namespace

Sound::Sound(pc::Machine& machine, Keyboard& keyboard, Bytes module, RandomSource get_random)
    : machine_(machine), keyboard_(keyboard), speaker_(machine.speaker(), std::move(get_random)),
      adlib_(machine.opl2(), module) {}

// Needs a remove_timer before it is called again; otherwise the handler saved as the old one would
// be this class's own, and the BIOS one would be lost. Every type but AdLib gets the speaker's
// timer, so ticks are counted even if no effect is played.
void Sound::install_timer(SoundType type) {
    sound_type_ = type;
    tick_countdown_ = 0;
    speaker_.stop_speaker_effect();
    pc::InterruptHandler& vector = machine_.vectors().timer;
    if (type == SoundType::adlib) {
        timer_chain_counter_ = adlib_ticks_per_chain;
        old_timer_vector_ = std::exchange(vector, [this] { handle_timer_adlib(); });
        machine_.timer().set_divisor(adlib_divisor);
        adlib_.stop_adlib();
    } else {
        timer_chain_counter_ = 1;
        old_timer_vector_ = std::exchange(vector, [this] { handle_timer_speaker(); });
        machine_.timer().set_divisor(speaker_divisor);
    }
}

void Sound::remove_timer() {
    stop_sound();
    machine_.timer().set_divisor(bios_divisor);
    machine_.vectors().timer = old_timer_vector_;
}

void Sound::play_sound_effect(Effect effect) {
    if (sound_type_ == SoundType::adlib) {
        adlib_.start_adlib_effect(number_of(effect));
    } else if (sound_type_ == SoundType::speaker) {
        speaker_.start_speaker_effect(speaker_effect_for(effect));
    }
}

void Sound::stop_sound() {
    if (sound_type_ == SoundType::adlib) {
        adlib_.stop_adlib();
    } else if (sound_type_ == SoundType::speaker) {
        speaker_.stop_speaker_effect();
    }
}

// Forgets earlier keys first, so that only a new one ends the wait. The countdown itself runs in
// the timer handler, so without the timer installed only a key would end it.
void Sound::wait_ticks_or_key(u32 ticks) {
    keyboard_.clear_last_scan_code();
    tick_countdown_ = ticks;
    while (tick_countdown_ != 0 && !keyboard_.pressed_key()) {
        machine_.wait_for_retrace();
    }
}

void Sound::handle_timer_speaker() {
    speaker_.tick_speaker_effect();
    count_tick(speaker_ticks_per_chain);
}

void Sound::handle_timer_adlib() {
    adlib_.tick_adlib_player();
    count_tick(adlib_ticks_per_chain);
}

void Sound::count_tick(int ticks_per_chain) {
    // Stops at 0, as the unsigned count would otherwise wrap round.
    if (tick_countdown_ != 0) {
        --tick_countdown_;
    }
    if (--timer_chain_counter_ == 0) {
        timer_chain_counter_ = ticks_per_chain;
        old_timer_vector_();
    }
}

} // namespace brackmoor
