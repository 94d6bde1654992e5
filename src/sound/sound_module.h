// The AdLib module, "calvfx.etd": instruments, an order list, and one-channel patterns.
#pragma once

#include "base/types.h"

namespace brackmoor {

/// The layout of the file, which has no header.
namespace module_layout {

inline constexpr int channel_count = 9;
inline constexpr int instrument_count = 26;
inline constexpr int position_count = 256;
inline constexpr int pattern_count = 27;
inline constexpr int row_count = 64;

inline constexpr int instrument_name_size = 7;
/// After its name an instrument has five registers for the modulator (waveform, attack and decay,
/// sustain and release, character, level), the same for the carrier, and feedback and connection.
inline constexpr int instrument_register_count = 11;

constexpr int instrument_offset(int instrument) {
    return instrument * (instrument_name_size + instrument_register_count);
}

/// Where the number of the pattern lies that `channel` plays at `position`.
constexpr int order_offset(int position, int channel) {
    return instrument_offset(instrument_count) + position * channel_count + channel;
}

constexpr int cell_offset(int pattern, int row) {
    constexpr int unused_bytes = 10;
    return order_offset(position_count, 0) + unused_bytes + (pattern * row_count + row) * 2;
}

inline constexpr int file_size = cell_offset(pattern_count, 0);

} // namespace module_layout

/// One row of one pattern.
struct AdlibPatternCell {
    // The values of note() that are no pitch.
    static constexpr int no_note = 0;
    static constexpr int silence = 1;
    static constexpr int set_speed = 125;
    static constexpr int jump = 126;
    static constexpr int pattern_break = 127;

    static constexpr int lowest_note = 2;
    static constexpr int highest_note = 97;

    static constexpr int note_shift = 9;
    static constexpr int instrument_shift = 4;
    static constexpr int slide_down = 0x08;
    static constexpr int steepest_slide = 7;

    u16 word = 0;

    constexpr int note() const { return word >> note_shift; }
    constexpr bool is_command() const { return note() >= set_speed; }
    /// Only a command has a parameter, and it has none of the fields below.
    constexpr u8 parameter() const { return low_byte(word); }

    /// Counted from 1; 0 keeps the channel's instrument.
    constexpr int instrument() const { return word >> instrument_shift & 0x1F; }
    constexpr bool sets_slide() const { return (word & (slide_down | steepest_slide)) != 0; }
    /// What is added to the channel's frequency on every tick.
    constexpr int slide() const {
        return (word & steepest_slide) * ((word & slide_down) != 0 ? -2 : 2);
    }
};

/// A view of a module. Beyond its bytes it reads as zeros, so an empty one is an endless silence.
class SoundModule {
public:
    explicit SoundModule(Bytes bytes) : bytes_(bytes) {}

    u8 instrument_register(int instrument, int index) const;
    int pattern_at(int position, int channel) const;
    AdlibPatternCell cell(int pattern, int row) const;

private:
    u8 byte(std::size_t offset) const { return offset < bytes_.size() ? bytes_[offset] : 0; }

    Bytes bytes_;
};

/// False if the module names a pattern, an instrument or a note that does not exist.
bool is_valid_sound_module(Bytes bytes);

} // namespace brackmoor
