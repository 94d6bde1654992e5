// The AdLib card's FM chip: nine channels, each a modulator and a carrier. It runs at its own
// rate, as the card's 14.318 MHz clock divided by 288 gives it, and its sound is resampled to the
// host's. The game uses neither rhythm mode nor the chip's timers, so they are not modelled.
#pragma once

#include "host/host.h"
#include "pc/opl2_operator.h"

namespace brackmoor::pc {

/// The chip's register map.
namespace opl2 {

inline constexpr int channel_count = 9;
inline constexpr int samples_per_second = 49'716;

inline constexpr u8 test = 0x01;
inline constexpr u8 enable_waveforms = 0x20; ///< in `test`; without it every wave is a sine
inline constexpr u8 note_select = 0x08;
inline constexpr u8 split_at_bit_8 = 0x40; ///< in `note_select`: key scaling of rates by bit 8
inline constexpr u8 depth = 0xBD;
inline constexpr u8 deep_tremolo = 0x80; ///< in `depth`
inline constexpr u8 deep_vibrato = 0x40;

// One of each for every operator, at its offset; see Opl2OperatorRegisters.
inline constexpr u8 character = 0x20;
inline constexpr u8 level = 0x40;
inline constexpr u8 attack_decay = 0x60;
inline constexpr u8 sustain_release = 0x80;
inline constexpr u8 waveform = 0xE0;

constexpr int modulator_offset(int channel) {
    return channel / 3 * 8 + channel % 3;
}

constexpr int carrier_offset(int channel) {
    return modulator_offset(channel) + 3;
}

// One of each for every channel.
inline constexpr u8 frequency_low = 0xA0;
inline constexpr u8 frequency_high = 0xB0;
inline constexpr u8 feedback_connection = 0xC0; ///< feedback in bits 1-3; bit 0 adds the operators

// The frequency word: the F-number, the block above it, and the key.
inline constexpr int block_shift = 10;
inline constexpr u16 pitch_mask = 0x1FFF;
inline constexpr u16 key_on = 0x2000;

} // namespace opl2

class Opl2 {
public:
    /// The resampling filter's length, in the chip's samples. Its sound comes half as late.
    static constexpr int filter_taps = 32;

    void write(int number, u8 value);

    /// The value last written to a register.
    u8 written(int number) const { return registers_[number]; }

    bool is_silent() const { return !may_sound_; }

    /// Adds the next samples, at the host's rate, to `mix`, where 1 is full scale. In silence it
    /// only keeps its clock going, which costs next to nothing.
    void render(std::span<float> mix);

private:
    static constexpr int longest_piece = 256;
    static constexpr int most_chip_samples =
        longest_piece * opl2::samples_per_second / host::samples_per_second + 2;

    struct Channel {
        Opl2Operator modulator;
        Opl2Operator carrier;
        std::array<int, 2> last_modulation{}; ///< the modulator's last two outputs, for feedback
    };

    u16 frequency_word(int channel) const;
    Opl2Pitch pitch(int channel) const;
    bool adds_operators(int channel) const;
    Opl2OperatorRegisters operator_registers(int offset) const;
    void prepare();

    /// Renders the chip's next samples after those it keeps for the filter.
    void render_chip(int count);
    void render_channel(int index, std::span<i32> sums);
    void resample(std::span<float> mix);

    std::array<u8, 256> registers_{};
    std::array<Channel, opl2::channel_count> channels_;
    u64 clock_ = 0;    ///< the chip's samples since it was switched on
    int fraction_ = 0; ///< how far the host's last sample lies past the chip's, in 1/48,000ths
    bool prepared_ = false;
    bool may_sound_ = false;
    bool echoing_ = false; ///< the filter still holds sound
    std::array<u8, most_chip_samples> tremolo_{};
    std::array<i32, most_chip_samples> sums_{};
    /// The chip's latest samples, oldest first: the filter's memory, then those just rendered.
    std::array<float, filter_taps - 1 + most_chip_samples> chip_samples_{};
};

} // namespace brackmoor::pc
