// A set of named bits.
#pragma once

#include "base/types.h"

#include <concepts>

namespace brackmoor {

/// `Flag` is an enumeration whose values are single bits.
template <typename Flag>
class Flags {
public:
    using Bits = std::underlying_type_t<Flag>;

    constexpr Flags() = default;

    // Left implicit so that a lone Flag converts to a set, which has(), set() and clear() rely on
    // when given one enumerator.
    template <std::same_as<Flag>... More>
    constexpr Flags(Flag first, More... more) : bits_((number_of(first) | ... | number_of(more))) {}

    // Takes the bits as they are, including any that no enumerator names.
    static constexpr Flags from_bits(Bits bits) {
        Flags flags;
        flags.bits_ = bits;
        return flags;
    }

    constexpr Bits bits() const { return bits_; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool has(Flag flag) const { return has_any(flag); }
    // One shared bit is enough; an empty set on either side gives false.
    constexpr bool has_any(Flags some) const { return (bits_ & some.bits_) != 0; }

    constexpr void set(Flags some) { bits_ |= some.bits_; }
    // The complement of a narrow type is an int, hence the cast back. Clearing 0x04 from 0x05
    // leaves 0x01.
    constexpr void clear(Flags some) { bits_ &= static_cast<Bits>(~some.bits_); }
    constexpr void assign(Flags some, bool on) { on ? set(some) : clear(some); }
    constexpr void toggle(Flags some) { bits_ ^= some.bits_; }
    constexpr void keep_only(Flags some) { bits_ &= some.bits_; }

    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Bits bits_ = 0;
};

} // namespace brackmoor
