// Reading a text that has layout codes among its characters.
#pragma once

#include "base/types.h"

#include <string_view>

namespace brackmoor {

constexpr bool is_layout_code(u8 byte) {
    return byte < ' ';
}

/// Takes the first byte off `text`. A text that has run out gives zeros, so a code whose arguments
/// are cut off reads nothing beyond it.
constexpr u8 take_byte(std::string_view& text) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = static_cast<u8>(text.front());
    text.remove_prefix(1);
    return byte;
}

/// `text` as far as its first zero.
constexpr std::string_view up_to_zero(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

} // namespace brackmoor
