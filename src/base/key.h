// The keys of the PC keyboard, by scan code: a key's place, whatever is printed on it.
#pragma once

#include "base/types.h"

#include <string_view>

namespace brackmoor {

// clang-format off
enum class Key : u8 {
    escape = 0x01, digit_1, digit_2, digit_3, digit_4, digit_5, digit_6, digit_7, digit_8, digit_9,
    digit_0, minus, equals, backspace,
    tab = 0x0F, q, w, e, r, t, y, u, i, o, p, left_bracket, right_bracket, enter,
    control = 0x1D, a, s, d, f, g, h, j, k, l, semicolon, apostrophe, grave,
    left_shift = 0x2A, backslash, z, x, c, v, b, n, m, comma, full_stop, slash, right_shift,
    keypad_star = 0x37, alt, space, caps_lock,
    f1 = 0x3B, f2, f3, f4, f5, f6, f7, f8, f9, f10, num_lock, scroll_lock,
    home = 0x47, up, page_up, keypad_minus, left, keypad_5, right, keypad_plus,
    end = 0x4F, down, page_down, insert, del,
};
// clang-format on

inline constexpr int key_count = 128;

/// Set in the scan code of a key that is let go.
inline constexpr u8 break_bit = 0x80;

constexpr u8 make_code(Key key) {
    return number_of(key);
}

constexpr u8 break_code(Key key) {
    return number_of(key) | break_bit;
}

constexpr bool is_make_code(u8 scan_code) {
    return scan_code != 0 && (scan_code & break_bit) == 0;
}

/// The key that a make or break code speaks of.
constexpr Key key_of(u8 scan_code) {
    return static_cast<Key>(scan_code & ~break_bit);
}

inline constexpr char escape_char = '\x1B';

/// The character of a make code: capitals for letters, 1-4 for Left, Right, Up and Down, and 0 for
/// a key without one or a break code.
constexpr char scan_to_char(u8 scan_code) {
    using namespace std::string_view_literals;
    constexpr auto scan_to_ascii_table = "\0\0331234567890-=\b"
                                         "\tQWERTYUIOP[]\r"
                                         "\0ASDFGHJKL;'`"
                                         "\0\\ZXCVBNM,.?\0"
                                         "\0\0 \0"
                                         "\0\0\0\0\0\0\0\0\0\0\0\0"
                                         "\0\3\0\0\1\0\2\0"
                                         "\0\4\0\0\0"sv;
    static_assert(scan_to_ascii_table.size() == make_code(Key::del) + 1);
    return scan_code < scan_to_ascii_table.size() ? scan_to_ascii_table[scan_code] : '\0';
}

} // namespace brackmoor
