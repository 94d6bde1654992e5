/*
 * Turns planar images into packed ones inside the buffers that hold them. Each set is walked image
 * by image: a copy goes to the scratch segment, and its lines are packed back over the original,
 * eight pixels at a time. A second run would misread packed bytes as planes.
 */
#include "video/tandy/tandy_conversion.h"

#include "video/common/planar_images.h"
#include "video/packed/packed_screen.h"

#include <algorithm>

namespace brackmoor::tandy {

namespace {

constexpr int bits_per_pixel = pc::tandy_bits_per_pixel;

void convert_set(DataFiles& files, const GraphicsSet& set) {
    const std::size_t size = set.image_size(bits_per_pixel);
    const MutableBytes planar = files.buffer(Buffer::scratch_segment).first(size);
    // Bytes at the end that do not make up a whole image are left alone.
    for (MutableBytes rest = files.area(set.file); rest.size() >= size; rest = rest.subspan(size)) {
        // Packing in place would overwrite planes that later columns and lines still need.
        std::ranges::copy(rest.first(size), planar.begin());
        pack_image({planar, set.width, set.height, set.order}, rest);
    }
}

} // namespace

void pack_line(const StoredImage& planar, int line, MutableBytes packed) {
    for (int column = 0; column < planar.width / 8; ++column) {
        std::array<u8, pc::plane_count> planes{};
        for (int plane = 0; plane < pc::plane_count; ++plane) {
            const pc::ByteRows rows = plane_of(planar, plane);
            planes[plane] = rows.bytes[line * rows.pitch + column];
        }
        // Eight pixels fill one byte in each plane but four packed bytes, so column 3 starts at
        // byte 12.
        std::ranges::copy(pack_planes<bits_per_pixel>(planes),
                          packed.begin() + column * bits_per_pixel);
    }
}

void pack_image(const StoredImage& planar, MutableBytes packed) {
    const int pitch = PackedScreen<bits_per_pixel>::bytes_for(planar.width);
    for (int line = 0; line < planar.height; ++line) {
        pack_line(planar, line, packed.subspan(line * pitch, pitch));
    }
}

void convert_graphics_sets(DataFiles& files) {
    for (const GraphicsSet& set : graphics_set_table) {
        convert_set(files, set);
    }
    convert_set(files, sets::identikit);
    for (const SpriteFile& sprites : sprite_files) {
        convert_set(files, {sprites.file, {tile_size, tile_size}, PlaneOrder::sequential});
    }
}

} // namespace brackmoor::tandy
