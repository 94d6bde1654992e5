// One of the OPL2's eighteen operators: an oscillator whose level follows an envelope.
#pragma once

#include "base/types.h"

#include <algorithm>
#include <array>

namespace brackmoor::pc {

/// A channel's pitch: number x 49,716 / 2^(20 - block) Hz.
struct Opl2Pitch {
    int number = 0; ///< the F-number, 0-1023
    int block = 0;  ///< the octave, 0-7
};

/// The state of the chip's two slow oscillators, as the operators that use them feel it.
struct Opl2Wobble {
    float tremolo_decibels = 0;
    float vibrato_ratio = 1;
};

struct Opl2OperatorRegisters {
    u8 character = 0;       ///< tremolo, vibrato, sustain, key-scaled rates, multiplier (4 bits)
    u8 level = 0;           ///< key-scaled level (2 bits), attenuation (6 bits)
    u8 attack_decay = 0;    ///< two rates of 4 bits
    u8 sustain_release = 0; ///< a level and a rate of 4 bits
    u8 waveform = 0;        ///< sine, half sine, rectified sine, rising quarters
};

class Opl2Operator {
public:
    /// The attack starts from the level that the last note has left.
    void key_on();
    void key_off() { stage_ = Stage::release; }

    /// Works out how the next samples go. Call it after any change of its arguments.
    void prepare(const Opl2OperatorRegisters& registers, Opl2Pitch pitch, Opl2Wobble wobble);

    /// True when the envelope has run out and only a new note can raise it.
    bool is_spent() const { return stage_ != Stage::attack && envelope_ >= silence; }

    /// The next sample, -1 to 1, with the phase pushed on by `modulation` cycles.
    float next_sample(float modulation) {
        advance_envelope();
        const auto push = static_cast<u32>(static_cast<int>(modulation * wave_length));
        const u32 index = ((phase_ >> (32 - wave_bits)) + push) % wave_length;
        phase_ += phase_step_;
        const int steps = static_cast<int>((envelope_ + attenuation_) * gain_steps_per_decibel);
        return (*wave_)[index] * (*gains_)[std::min(steps, gain_steps - 1)];
    }

private:
    enum class Stage : u8 { attack, decay, sustain, release };

    static constexpr float silence = 96; ///< like every level here, in decibels below full scale
    static constexpr int wave_bits = 10;
    static constexpr int wave_length = 1 << wave_bits;
    static constexpr int gain_steps = 513;
    static constexpr float gain_steps_per_decibel = (gain_steps - 1) / silence;
    /// The attack closes in on a level this far above full scale, so that it does arrive.
    static constexpr float attack_overshoot = 1.5F;

    using Wave = std::array<float, wave_length>;
    using Gains = std::array<float, gain_steps>;

    static const std::array<Wave, 4>& waves();
    static const Gains& gains();

    void advance_envelope() {
        switch (stage_) {
        case Stage::attack:
            envelope_ -= (envelope_ + attack_overshoot) * attack_share_;
            if (envelope_ <= 0) {
                envelope_ = 0;
                stage_ = Stage::decay;
            }
            break;
        case Stage::decay:
            envelope_ += decay_step_;
            if (envelope_ >= sustain_level_) {
                envelope_ = sustain_level_;
                stage_ = Stage::sustain;
            }
            break;
        case Stage::sustain:
            envelope_ = std::min(envelope_ + sustain_step_, double{silence});
            break;
        case Stage::release:
            envelope_ = std::min(envelope_ + release_step_, double{silence});
            break;
        }
    }

    Stage stage_ = Stage::release;
    double envelope_ = silence;
    u32 phase_ = 0; ///< a cycle is 2^32

    // Set by prepare(). Steps and shares are per sample.
    const Wave* wave_ = waves().data();
    const Gains* gains_ = &gains();
    u32 phase_step_ = 0;
    double attenuation_ = 0;
    double attack_share_ = 0;
    double decay_step_ = 0;
    double sustain_level_ = 0;
    double sustain_step_ = 0;
    double release_step_ = 0;
};

} // namespace brackmoor::pc
