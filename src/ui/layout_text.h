// Reading a text that has layout codes among its characters.
#pragma once

#include "base/types.h"

#include <algorithm>
#include <span>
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

/// Copies `text` up to and including its first `last`, as far as `to` has room. Returns the copy.
/// The game has no use for it at present.
constexpr std::string_view copy_until_byte(std::string_view text, std::span<char> to, char last) {
    const std::size_t end = std::min(text.find(last), text.size()) + 1;
    return {to.data(), text.copy(to.data(), std::min(end, to.size()))};
}

} // namespace brackmoor
