/*
 * Reads single registers, order entries and pattern cells straight out of the module's bytes, and
 * checks through these same readers that whatever the module refers to exists.
 */
#include "sound/sound_module.h"

namespace brackmoor {

namespace {

using namespace module_layout;

// 468 bytes of instruments, 2304 of order list, 10 unused and 3456 of patterns.
static_assert(file_size == 6238);

bool is_valid(AdlibPatternCell cell) {
    return cell.is_command() ||
           (cell.note() <= AdlibPatternCell::highest_note && cell.instrument() <= instrument_count);
}

} // namespace

u8 SoundModule::instrument_register(int instrument, int index) const {
    return byte(instrument_offset(instrument) + instrument_name_size + index);
}

int SoundModule::pattern_at(int position, int channel) const {
    return byte(order_offset(position, channel));
}

AdlibPatternCell SoundModule::cell(int pattern, int row) const {
    const int offset = cell_offset(pattern, row);
    return {make_word(byte(offset), byte(offset + 1))};
}

// Reads past the end yield zeros, which pass both tests, so an empty or short span is not refused
// for its length.
bool is_valid_sound_module(Bytes bytes) {
    const SoundModule module(bytes);
    for (int position = 0; position < position_count; ++position) {
        for (int channel = 0; channel < channel_count; ++channel) {
            if (module.pattern_at(position, channel) >= pattern_count) {
                return false;
            }
        }
    }
    for (int pattern = 0; pattern < pattern_count; ++pattern) {
        for (int row = 0; row < row_count; ++row) {
            if (!is_valid(module.cell(pattern, row))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace brackmoor
