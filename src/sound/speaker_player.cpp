#include "sound/speaker_player.h"

#include "pc/interval_timer.h"
#include "pc/speaker.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brackmoor {

namespace {

/// The lowest frequency whose divisor fits in 16 bits.
constexpr int lowest_frequency = 19;

// clang-format off
constexpr auto speaker_effect_table = std::to_array<SpeakerEffect>({
    // duration start  limit step ticks repeat jitter
    {     4,    1239,    19,   0,   0,      0,    0}, // click
    {    10,     119,    19,   0,   0,      0,    0}, // refusal
    {65'535,     669,  1119,  15,   1,   1001,    0}, // siren
    {    50,     372,    19, -53,   1,      0,    0}, // car door
    {   100,      94,   717,   2,   1,      0,    0}, // driving off
    {    30,     204,    19,   0,   0,      0,    0}, // low horn
    {    30,     229,    19,   0,   0,      0,    0}, // middle horn
    {    30,     229,    19,   0,   0,      0,    0}, // high horn, no higher here
    {    50,    2371,  2519, 229,   1, 10'008,  900}, // a woman screams
    {   228,     519,    19, -19,   1,      0,  275}, // a man screams
    {    13,      44,    19,   0,   0,      0,  275}, // gunshot
});
// clang-format on

u16 speaker_divisor(int frequency) {
    return static_cast<u16>(pc::timer_counts_per_second / std::max(frequency, lowest_frequency));
}

} // namespace

const SpeakerEffect& speaker_effect_for(Effect effect) {
    return speaker_effect_table.at(number_of(effect) - number_of(Effect::click));
}

SpeakerPlayer::SpeakerPlayer(pc::Speaker& speaker, RandomSource get_random)
    : speaker_(speaker), get_random_(std::move(get_random)) {}

void SpeakerPlayer::start_speaker_effect(const SpeakerEffect& effect) {
    effect_ = effect;
    frequency_ = effect.start;
    step_reload_ = effect.ticks_per_step;
    if (effect.duration == 0) {
        stop_speaker_effect();
        return;
    }
    speaker_.set_gate(true);
    speaker_.set_divisor(speaker_divisor(frequency_));
}

void SpeakerPlayer::stop_speaker_effect() {
    effect_.duration = 0;
    speaker_.set_gate(false);
}

void SpeakerPlayer::tick_speaker_effect() {
    if (effect_.duration == 0) {
        return;
    }
    if (--effect_.duration == 0 || !step_sweep()) {
        stop_speaker_effect();
        return;
    }
    const int spread = effect_.jitter == 0 ? 0 : get_random_() % effect_.jitter;
    speaker_.set_divisor(speaker_divisor(frequency_ + spread - spread / 2));
}

/// False when the last sweep has ended.
bool SpeakerPlayer::step_sweep() {
    if (effect_.step == 0 || --effect_.ticks_per_step > 0) {
        return true;
    }
    effect_.ticks_per_step = step_reload_;
    if (move_frequency()) {
        return true;
    }
    if (effect_.repeat == 0 || --effect_.repeat == 0) {
        return false;
    }
    if (!effect_.wrap) {
        frequency_ = effect_.start;
    }
    return true;
}

/// False when the step ends a sweep.
bool SpeakerPlayer::move_frequency() {
    const int next = frequency_ + effect_.step;
    const bool ended = effect_.step > 0 ? next > effect_.limit : next <= effect_.limit;
    const bool wraps = ended && effect_.wrap && next >= 0;
    frequency_ = static_cast<u16>(wraps ? next + effect_.start - effect_.limit : next);
    return !ended;
}

} // namespace brackmoor
