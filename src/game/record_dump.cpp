/*
 * Draws a mobile's fields as a column of 16-bit words, pairing small fields as the two bytes of
 * one word and splitting the flags into a low and a high half. The record is only read.
 */
#include "game/record_dump.h"

#include "video/display_driver.h"
#include "video/fixed_font.h"
#include "world/mobile.h"

#include <array>

namespace brackmoor {
namespace {

constexpr int dump_x = 256;
constexpr int no_record = 0xFFFF;

int two_bytes(int low, int high) {
    // Each value keeps just its low 8 bits, so a low of -1 and a high of 2 give 0x02FF.
    return make_word(static_cast<u8>(low), static_cast<u8>(high));
}

} // namespace

void dump_record_words(DisplayDriver& driver, const Mobile& mobile) {
    // The order here is the order down the screen. The count is fixed: with fewer than 21 values
    // the array would be filled up with zeros, which would look like data.
    const std::array<int, 21> words{
        mobile.position.x,
        mobile.position.y,
        two_bytes(mobile.target.x, mobile.target.y),
        number_of(mobile.sprite_base),
        number_of(mobile.frame),
        mobile.name_word.bits,
        mobile.face_word.bits,
        static_cast<u16>(mobile.flags.bits()),
        static_cast<u16>(mobile.flags.bits() >> 16),
        two_bytes(mobile.decide_phase, mobile.quarter_step),
        two_bytes(mobile.step_period, mobile.step_countdown),
        two_bytes(number_of(mobile.heading), mobile.blocked_steps),
        two_bytes(mobile.junction_dx, mobile.junction_dy),
        two_bytes(mobile.hold_count, mobile.state.number),
        two_bytes(mobile.swap_count, mobile.pass_count),
        two_bytes(mobile.carpark_skip, mobile.carpark_misses),
        two_bytes(mobile.Spr_Zone.index, number_of(mobile.draw_mode)),
        two_bytes(number_of(mobile.crime_kind), mobile.notoriety),
        mobile.victim ? mobile.victim->index : no_record,
        mobile.timer,
        mobile.crime_delay,
    };
    Point at{dump_x, 0};
    for (const int word : words) {
        driver.draw_hex_word(static_cast<u16>(word), at);
        at.y += grid_cell_size;
    }
}

} // namespace brackmoor
