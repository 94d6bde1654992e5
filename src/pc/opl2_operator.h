// One of the OPL2's eighteen operators: an oscillator whose level follows an envelope.
//
// It counts as the chip does, once for each of the chip's own samples: in levels below full, each
// a 32nd of a halving (0.1875 dB, near enough), where 511 is silence; in 1024ths of a cycle; and
// with waves that are looked up as logarithms and turned into loudness by a table of powers of 2.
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

struct Opl2OperatorRegisters {
    u8 character = 0;       ///< tremolo, vibrato, sustain, key-scaled rates, multiplier (4 bits)
    u8 level = 0;           ///< key-scaled level (2 bits), attenuation (6 bits)
    u8 attack_decay = 0;    ///< two rates of 4 bits
    u8 sustain_release = 0; ///< a level and a rate of 4 bits
    u8 waveform = 0;        ///< sine, half sine, rectified sine, rising quarters
};

/// What the chip's shared registers say to each operator.
struct Opl2Mode {
    bool deep_vibrato = false;
    bool note_select = false; ///< the rates' key scaling reads F-number bit 8, not bit 9
};

/// How often and by how much an envelope moves at one of its 64 rates.
struct Opl2EnvelopeRate {
    u32 mask = 0; ///< it moves on the samples where these bits of the chip's clock are clear,
    u8 shift = 0; ///< and the three bits of the clock above them pick the step
    std::array<u8, 8> steps{};
};

/// Rate 4 x R + Q moves in 2^(12 - R) samples on four to seven of every eight, as Q goes from
/// 0 to 3, by one level; so each R is twice as fast as the last, and rate 4 takes 2^21 samples
/// over the whole range. From R = 13 it moves every sample, by one to four levels.
constexpr std::array<Opl2EnvelopeRate, 64> opl2_envelope_rates() {
    constexpr std::array<std::array<u8, 8>, 4> slow{{{0, 1, 0, 1, 0, 1, 0, 1},
                                                     {0, 1, 0, 1, 1, 1, 0, 1},
                                                     {0, 1, 1, 1, 0, 1, 1, 1},
                                                     {0, 1, 1, 1, 1, 1, 1, 1}}};
    constexpr std::array<std::array<u8, 8>, 4> fast{{{1, 1, 1, 1, 1, 1, 1, 1},
                                                     {1, 1, 1, 2, 1, 1, 1, 2},
                                                     {1, 2, 1, 2, 1, 2, 1, 2},
                                                     {1, 2, 2, 2, 1, 2, 2, 2}}};
    constexpr int every_sample = 12;
    constexpr int fastest = 15;
    std::array<Opl2EnvelopeRate, 64> rates{}; // rates 0-3 never move
    for (int rate = 4; rate < 64; ++rate) {
        const int octave = rate >> 2;
        const int quarter = rate & 3;
        Opl2EnvelopeRate& entry = rates[rate];
        if (octave <= every_sample) {
            entry.shift = static_cast<u8>(every_sample - octave);
            entry.mask = (1U << entry.shift) - 1;
            entry.steps = slow[quarter];
        } else {
            for (int i = 0; i < 8; ++i) {
                entry.steps[i] =
                    static_cast<u8>(octave == fastest ? 4 : fast[quarter][i] << (octave - 13));
            }
        }
    }
    return rates;
}

class Opl2Operator {
public:
    static constexpr int silence = 511;
    static constexpr int loudest_output = 4084;
    static constexpr int phase_bits = 10;
    static constexpr int phase_mask = (1 << phase_bits) - 1;

    /// The attack starts from the level that the last note has left.
    void key_on();
    void key_off() { stage_ = Stage::release; }

    /// Works out how the next samples go. Call it after any change of its arguments.
    void prepare(const Opl2OperatorRegisters& registers, Opl2Pitch pitch, Opl2Mode mode);

    /// True when nothing of it can be heard.
    bool is_silent() const { return envelope_ >= silence; }
    /// True when it makes no sound, and will make none until a register changes.
    bool is_spent() const { return is_silent() && is_still(); }
    /// True when its envelope stays where it is until a register changes.
    bool is_still() const {
        return rates_[stage_index()] == 0 || (is_silent() && stage_ != Stage::attack);
    }

    /// Moves the envelope on by one of the chip's samples, at `clock`.
    void advance_envelope(u64 clock) {
        if (stage_ == Stage::decay && envelope_ >= sustain_level_) {
            stage_ = Stage::sustain; // even at rate 0
        }
        const Opl2EnvelopeRate& rate = envelope_rates[rates_[stage_index()]];
        if ((clock & rate.mask) != 0) {
            return;
        }
        const int step = rate.steps[(clock >> rate.shift) & 7];
        if (step == 0) {
            return;
        }
        switch (stage_) {
        case Stage::attack:
            // Each step closes an eighth of the distance to full, times its size, and at least
            // one level; the top rates jump there at once.
            envelope_ = attacks_at_once_ ? 0 : envelope_ - (((envelope_ + 1) * step + 7) >> 3);
            if (envelope_ <= 0) {
                envelope_ = 0;
                stage_ = Stage::decay;
            }
            break;
        case Stage::decay:
            envelope_ = std::min(envelope_ + step, sustain_level_);
            break;
        case Stage::sustain:
        case Stage::release:
            envelope_ = std::min(envelope_ + step, silence);
            break;
        }
    }

    /// The output, from -loudest_output to loudest_output, with the phase pushed on by `modulation`
    /// 1024ths of a cycle. `tremolo` is in levels, and `vibrato_position` is the slow oscillator's,
    /// 0-7.
    int next_output(int modulation, int tremolo, int vibrato_position) {
        const u16 point = (*wave_)[((phase_ >> phase_bits) + modulation) & phase_mask];
        phase_ += phase_steps_[vibrato_position];
        const int level = std::min(envelope_ + attenuation_ + (tremolo & tremolo_mask_), silence);
        const int index = std::min((point & ~negative) + (level << 3), deepest_attenuation);
        const int loudness = powers_[index];
        return (point & negative) != 0 ? -loudness : loudness;
    }

private:
    enum class Stage : u8 { attack, decay, sustain, release };

    /// A point of a wave: its attenuation in 1/256 of a halving, and its sign.
    static constexpr u16 negative = 0x8000;
    /// From this attenuation on, in 1/256 of a halving, every power is 0.
    static constexpr int deepest_attenuation = 13 * 256 - 1;

    using Wave = std::array<u16, 1 << phase_bits>;

    static constexpr std::array<Opl2EnvelopeRate, 64> envelope_rates = opl2_envelope_rates();

    static const std::array<Wave, 4>& waves();
    static const std::array<u16, deepest_attenuation + 1>& powers();

    int stage_index() const { return static_cast<int>(stage_); }

    Stage stage_ = Stage::release;
    int envelope_ = silence;
    u32 phase_ = 0; ///< a cycle is 2^20

    const u16* powers_ = powers().data();

    // Set by prepare().
    const Wave* wave_ = waves().data();
    std::array<u32, 8> phase_steps_{}; ///< at each position of the vibrato
    int attenuation_ = 0;              ///< the level and key scaling, in levels
    int tremolo_mask_ = 0;             ///< all bits when it follows the tremolo
    std::array<u8, 4> rates_{};        ///< the rate of each stage, 0-63
    bool attacks_at_once_ = false;
    int sustain_level_ = 0;
};

} // namespace brackmoor::pc
