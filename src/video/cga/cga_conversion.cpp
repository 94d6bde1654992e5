#include "video/cga/cga_conversion.h"

#include "video/packed/packed_screen.h"

#include <algorithm>

namespace brackmoor::cga {

namespace {

constexpr int bits_per_pixel = pc::cga_bits_per_pixel;
constexpr std::size_t stored_sprite_size = tile_size * group_size;

using Group = std::array<u8, group_size>;

Group pack_group(Bytes stored) {
    const auto left = pack_planes<bits_per_pixel>({stored[0], stored[2]});
    const auto right = pack_planes<bits_per_pixel>({stored[1], stored[3]});
    return {left[0], left[1], right[0], right[1]};
}

void convert_set_opaque_cga(MutableBytes set) {
    for (; set.size() >= group_size; set = set.subspan(group_size)) {
        std::ranges::copy(pack_group(set), set.begin());
    }
}

/// The pixels of one half of a sprite's line that lie within one pixel of any that is set. The ring
/// does not reach across into the other half.
u8 covered_pixels(Bytes sprite, int line, int half) {
    int set = 0;
    for (int near = std::max(line - 1, 0); near <= std::min(line + 1, tile_size - 1); ++near) {
        set |= sprite[near * group_size + half] | sprite[near * group_size + 2 + half];
    }
    return static_cast<u8>(set << 1 | set | set >> 1);
}

void convert_sprite(Bytes stored, MutableBytes converted) {
    auto next = converted.begin();
    for (int line = 0; line < tile_size; ++line) {
        for (const int half : {0, 1}) {
            const u8 covered = covered_pixels(stored, line, half);
            next = std::ranges::copy(widened_bits<bits_per_pixel>[covered], next).out;
        }
        next = std::ranges::copy(pack_group(stored.subspan(line * group_size)), next).out;
    }
}

void convert_set_masked_cga(DataFiles& files, DataFile file) {
    const Bytes set = files.area(file);
    const MutableBytes stored = files.buffer(Buffer::scratch_segment);
    std::ranges::copy(set, stored.begin());
    for (std::size_t index = 0; index < set.size() / stored_sprite_size; ++index) {
        convert_sprite(stored.subspan(index * stored_sprite_size, stored_sprite_size),
                       files.from(file).subspan(index * sprite_size, sprite_size));
    }
}

} // namespace

void convert_graphics_sets(DataFiles& files) {
    for (const GraphicsSet& set : graphics_set_table) {
        convert_set_opaque_cga(files.area(set.file));
    }
    for (const SpriteFile& sprites : sprite_files) {
        // The drunk is the fifth look of the pedestrians' file, which grows over his own.
        if (sprites.file != DataFile::drunk_sprites) {
            convert_set_masked_cga(files, sprites.file);
        }
    }
    convert_set_masked_cga(files, DataFile::pointer);
}

} // namespace brackmoor::cga
