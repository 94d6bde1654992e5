// The small types that every layer speaks in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace brackmoor {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;

using Bytes = std::span<const u8>;
using MutableBytes = std::span<u8>;

/// The number behind an enumerator.
template <typename Enum>
constexpr std::underlying_type_t<Enum> number_of(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

/// The enumerator `steps` places after `first`, for enumerations whose values form runs.
template <typename Enum>
constexpr Enum nth_after(Enum first, int steps) {
    return static_cast<Enum>(number_of(first) + steps);
}

constexpr u8 low_byte(u16 word) {
    return static_cast<u8>(word);
}

constexpr u8 high_byte(u16 word) {
    return static_cast<u8>(word >> 8);
}

constexpr u16 make_word(u8 low, u8 high) {
    return static_cast<u16>(low | high << 8);
}

/// The little-endian word at `offset`.
constexpr u16 read_word(Bytes bytes, std::size_t offset) {
    return make_word(bytes[offset], bytes[offset + 1]);
}

} // namespace brackmoor
