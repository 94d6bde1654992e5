// The CRT controller, as far as programs move the picture and shape the cursor with it.
#pragma once

#include "base/types.h"

namespace brackmoor::pc {

inline constexpr u16 mono_crtc_port = 0x3B4;
inline constexpr u16 colour_crtc_port = 0x3D4;

/// Scan lines, counted in the last eight of a character cell. An end above the start means the
/// bottom of the cell.
struct CursorShape {
    u8 start = 0;
    u8 end = 0;

    friend constexpr bool operator==(CursorShape, CursorShape) = default;
};

inline constexpr CursorShape underline_cursor{6, 7};

enum class CrtcRegister : u8 {
    cursor_start = 0x0A,
    cursor_end = 0x0B,
    start_address_high = 0x0C,
    start_address_low = 0x0D,
};

struct Crtc {
    u16 port = colour_crtc_port;
    CursorShape cursor = underline_cursor;
    u16 display_start = 0;

    /// A write to the other kind of adapter's port is lost.
    void write(u16 to_port, CrtcRegister index, u8 value) {
        if (to_port != port) {
            return;
        }
        switch (index) {
        case CrtcRegister::cursor_start:
            cursor.start = value;
            break;
        case CrtcRegister::cursor_end:
            cursor.end = value;
            break;
        case CrtcRegister::start_address_high:
            display_start = make_word(low_byte(display_start), value);
            break;
        case CrtcRegister::start_address_low:
            display_start = make_word(value, high_byte(display_start));
            break;
        }
    }
};

} // namespace brackmoor::pc
