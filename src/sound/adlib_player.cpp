/*
 * Plays a module of patterns by writing OPL2 registers from a timer tick. Each tick may start a
 * new row, whose cells load instruments, strike notes or give commands, and then bends the pitch
 * of every channel that has a slide. Position, row and tick count say where the tune stands, while
 * each channel remembers its instrument, pitch and slide from row to row. Starting an effect
 * resets the chip and that memory together, since the one must match the other.
 */
#include "sound/adlib_player.h"

#include "pc/opl2.h"

namespace brackmoor {

namespace {

namespace opl2 = pc::opl2;
using module_layout::channel_count;

constexpr int last_row = module_layout::row_count - 1;

/// The registers that an instrument fills, in the order of its bytes.
constexpr std::array<int, module_layout::instrument_register_count> registers_of(int channel) {
    const int modulator = opl2::modulator_offset(channel);
    const int carrier = opl2::carrier_offset(channel);
    return {opl2::waveform + modulator,
            opl2::attack_decay + modulator,
            opl2::sustain_release + modulator,
            opl2::character + modulator,
            opl2::level + modulator,
            opl2::waveform + carrier,
            opl2::attack_decay + carrier,
            opl2::sustain_release + carrier,
            opl2::character + carrier,
            opl2::level + carrier,
            opl2::feedback_connection + channel};
}

// Splits a note into an octave, the block, and one of twelve F-numbers. A note 14 semitones above
// the lowest gets block 14 / 12 = 1 and entry 14 % 12 = 2, which is 0x198. Anything below the
// lowest note has pitch 0.
u16 pitch_of(int note) {
    constexpr std::array f_numbers{0x16B, 0x181, 0x198, 0x1B0, 0x1CA, 0x1E5,
                                   0x202, 0x220, 0x241, 0x263, 0x287, 0x2AE};
    if (note < AdlibPatternCell::lowest_note) {
        return 0;
    }
    const std::size_t semitones = note - AdlibPatternCell::lowest_note;
    const std::size_t block = semitones / f_numbers.size();
    return static_cast<u16>(block << opl2::block_shift | f_numbers[semitones % f_numbers.size()]);
}

} // namespace

void AdlibPlayer::start_adlib_effect(u8 position) {
    reset_adlib_chip();
    position_ = position;
    tick_ = 0;
    row_ = 0;
    // The reset has zeroed the instrument registers, so the channels must forget their instruments
    // too; play_adlib_cell would otherwise skip loading one it believed to be in place.
    channels_ = {};
    playing_ = true;
}

void AdlibPlayer::stop_adlib() {
    playing_ = false;
    reset_adlib_chip();
}

void AdlibPlayer::tick_adlib_player() {
    if (!playing_) {
        return;
    }
    // At speed 2 the count goes 1, 2, 3 and the third tick plays the row; at speed 0 every tick
    // does.
    if (++tick_ > speed_) {
        tick_ = 0;
        play_adlib_row();
        // The row moves on only after it has been played, and this step completes the jumps and
        // breaks that obey has prepared.
        if (++row_ > last_row) {
            row_ = 0;
            ++position_;
        }
    }
    for (int index = 0; index < channel_count; ++index) {
        if (AdlibChannel& channel = channels_[index]; channel.slide != 0) {
            // The mask keeps the sum within the bits of block and F-number, so a slide cannot
            // spill into the key-on bit. That bit is set again below, and the note sounds on
            // without a new attack.
            channel.pitch = static_cast<u16>((channel.pitch + channel.slide) & opl2::pitch_mask);
            write_adlib_frequency(index, channel.pitch | opl2::key_on);
        }
    }
}

void AdlibPlayer::reload_adlib_instruments() {
    for (int channel = 0; channel < channel_count; ++channel) {
        if (const auto instrument = channels_[channel].instrument) {
            load_adlib_instrument(*instrument, channel);
        }
    }
}

void AdlibPlayer::reset_adlib_chip() {
    init_adlib_chip();
    for (int channel = 0; channel < channel_count; ++channel) {
        silence_adlib_channel(channel);
        strike(channel, 0); // a note of no pitch cuts the last one short, release and all
    }
}

void AdlibPlayer::init_adlib_chip() {
    chip_.write(opl2::test, opl2::enable_waveforms);
    chip_.write(opl2::depth, opl2::deep_vibrato);
    chip_.write(opl2::note_select, 0);
}

void AdlibPlayer::silence_adlib_channel(int channel) {
    for (const int number : registers_of(channel)) {
        chip_.write(number, 0);
    }
}

void AdlibPlayer::load_adlib_instrument(int instrument, int channel) {
    int index = 0;
    for (const int number : registers_of(channel)) {
        // The bytes of the instrument are taken in the order in which registers_of lists the
        // registers, so the two must stay in step.
        chip_.write(number, module_.instrument_register(instrument, index++));
    }
}

void AdlibPlayer::write_adlib_frequency(int channel, u16 frequency) {
    chip_.write(opl2::frequency_low + channel, low_byte(frequency));
    chip_.write(opl2::frequency_high + channel, high_byte(frequency));
}

// The chip starts a note when the key-on bit goes from 0 to 1. The first write clears the bit,
// without which a note still held would change its pitch but not be struck again.
void AdlibPlayer::strike(int channel, u16 pitch) {
    write_adlib_frequency(channel, pitch);
    write_adlib_frequency(channel, pitch | opl2::key_on);
}

void AdlibPlayer::play_adlib_row() {
    // A jump or break moves both on, but the other channels still finish this row.
    const int position = position_;
    const int row = row_;
    for (int channel = 0; channel < channel_count; ++channel) {
        play_adlib_cell(module_.cell(module_.pattern_at(position, channel), row), channel);
    }
}

void AdlibPlayer::play_adlib_cell(AdlibPatternCell cell, int channel) {
    if (cell.is_command()) {
        obey(cell);
        return;
    }
    AdlibChannel& state = channels_[channel];
    // Cells count instruments from 1, with 0 for none, so a 3 loads instrument 2. One already
    // loaded in this channel is not written again.
    if (cell.instrument() != 0 && state.instrument != cell.instrument() - 1) {
        state.instrument = cell.instrument() - 1;
        load_adlib_instrument(*state.instrument, channel);
    }
    if (cell.note() != AdlibPatternCell::no_note) {
        state.pitch = pitch_of(cell.note());
        // A new note ends the old slide. The cell's own slide is set further down, after this, or
        // it would be lost; without a note it bends the one already sounding.
        state.slide = 0;
        strike(channel, state.pitch);
    }
    if (cell.sets_slide()) {
        state.slide = cell.slide();
    }
}

void AdlibPlayer::obey(AdlibPatternCell command) {
    if (command.note() == AdlibPatternCell::set_speed) {
        // The tick count has just gone back to 0, so the new speed already governs the wait for
        // the next row.
        speed_ = command.parameter();
        return;
    }
    // Both of the others work by making this the last row of the position before the next.
    row_ = last_row;
    if (command.note() == AdlibPatternCell::jump) {
        // One less, because the end of the row adds one: a jump to 5 stores 4, and the tick then
        // makes it 5 with row 0. A jump to 0 stores 255, which wraps to 0 in the same way.
        position_ = static_cast<u8>(command.parameter() - 1);
    }
}

} // namespace brackmoor
