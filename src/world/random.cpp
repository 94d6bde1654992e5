#include "world/random.h"

#include <bit>

namespace brackmoor {

Cell pick_cell_in_square(World& world, int size) {
    const int mask = static_cast<int>(std::bit_ceil(static_cast<unsigned>(size))) - 1;
    const auto fit = [&](u8 byte) {
        const int offset = byte & mask;
        return offset < size ? offset : offset / 2;
    };
    const u16 word = get_random(world);
    return {fit(low_byte(word)), fit(high_byte(word))};
}

FaceWord pick_face_word(World& world) {
    FaceWord face{static_cast<u16>(get_random(world) & FaceWord::used_bits)};
    if (face.is_female()) {
        // Her hair runs through both halves of the face, so they must be a pair.
        constexpr int shift = FaceWord::bits_per_layer;
        constexpr int lower_half = (FaceWord::variant_count - 1) << shift;
        face.bits = static_cast<u16>((face.bits & ~lower_half) | face.variant(0) << shift);
    }
    return face;
}

} // namespace brackmoor
