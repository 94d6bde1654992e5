// What tells one person from another: an identikit face and a name, a word each.
#pragma once

#include "base/types.h"

namespace brackmoor {

/// Four layers of three bits, lowest first, and the sex in the top bit.
struct FaceWord {
    static constexpr int layer_count = 4;
    static constexpr int bits_per_layer = 3;
    static constexpr int variant_count = 1 << bits_per_layer;
    static constexpr u16 female_bit = 0x8000;
    static constexpr u16 used_bits = 0x8FFF;

    u16 bits = 0;

    constexpr bool is_female() const { return (bits & female_bit) != 0; }
    constexpr int variant(int layer) const {
        return (bits >> bits_per_layer * layer) % variant_count;
    }
    /// The other sex, with every layer different.
    constexpr FaceWord complement() const { return {static_cast<u16>(~bits & used_bits)}; }

    friend constexpr bool operator==(FaceWord, FaceWord) = default;
};

/// A first name in the low byte and a surname in the high one, each one of 64.
struct NameWord {
    static constexpr int name_count = 64;
    static constexpr u16 used_bits = 0x3F3F;

    u16 bits = 0;

    constexpr int first_name() const { return low_byte(bits) % name_count; }
    constexpr int surname() const { return high_byte(bits) % name_count; }

    friend constexpr bool operator==(NameWord, NameWord) = default;
};

} // namespace brackmoor
