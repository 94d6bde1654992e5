// The EGA/VGA driver's map view.

#include "video/common/bit_rows.h"
#include "video/ega/ega_driver.h"

#include <algorithm>

namespace brackmoor {

namespace {

constexpr int tile_pitch = tile_size / 8;
// 2 bytes by 16 lines, so 32 bytes in a plane and 128 in all four.
constexpr int tile_plane_size = tile_pitch * tile_size;

constexpr pc::PlanarBlock tile_on_screen(Point at) {
    return {screen_address(at), tile_pitch, tile_size};
}

constexpr int block_address(int block) {
    // A video address covers the same byte of all four planes, so blocks lie 32 addresses apart,
    // not 128: block 3 starts 96 past the first.
    return off_screen::map_blocks + block * tile_plane_size;
}

constexpr int slot_address(int view_cell) {
    // The slot belongs to the view cell, not to the block, so two cells with the same block can
    // hold different sprites. The 20 * 7 = 140 cells of a full view take 4480 addresses.
    return off_screen::compose_slots + view_cell * tile_plane_size;
}

// Off the screen a tile's lines lie end to end, as they do in its file. Between those places it is
// handled as a single long line.

constexpr pc::PlanarBlock one_line_at(int address) {
    return {address, tile_plane_size};
}

constexpr StoredImage as_one_line(SpriteBytes tile) {
    // 256 pixels by one line. A plane still takes 32 bytes, so the planes are found at the same
    // offsets as in a tile of 16 lines.
    return {tile, tile_plane_size * 8, 1};
}

/// The sprite with colour 0 wherever the block stands in front of it.
std::array<u8, sprite_size> trimmed(SpriteBytes sprite, BlockMask in_front) {
    std::array<u8, sprite_size> visible{};
    for (int plane = 0; plane < pc::plane_count; ++plane) {
        for (int byte = 0; byte < tile_plane_size; ++byte) {
            const int index = plane * tile_plane_size + byte;
            // The mask has one bit for a pixel, so the same 32 bytes serve all four planes. A
            // sprite byte 0xFF under mask 0x0F becomes 0xF0 in each.
            visible[index] = sprite[index] & inverted(in_front[byte]);
        }
    }
    return visible;
}

} // namespace

void EgaDriver::upload_map_blocks() {
    // The EGA version reads its blocks from system memory. For the VGA version this must run
    // before a cell is composed or the view drawn, since both copy from these addresses.
    if (!is_vga()) {
        return;
    }
    for (int block = 0; block < map_block_count; ++block) {
        screen_.draw_opaque(one_line_at(block_address(block)),
                            as_one_line(map_graphics().block<sprite_size>(block)));
    }
}

void EgaDriver::compose_map_cell(int view_cell, Sprite sprite, SpriteCover cover) {
    const auto compose = [&](SpriteBytes visible) {
        if (is_vga()) {
            compose_map_cell_vram(view_cell, visible);
        } else {
            compose_in_system_memory(view_cell, visible);
        }
    };
    const SpriteBytes whole = map_graphics().sprite(sprite);
    if (cover == SpriteCover::whole) {
        compose(whole);
    } else {
        // The mask is that of the cell's plain block, so the tile table must be filled first.
        // Trimming affects only the new sprite; those already in the slot stay as they are.
        compose(trimmed(whole, map_graphics().block_mask(tiles().block(view_cell))));
    }
}

void EgaDriver::compose_map_cell_vram(int view_cell, SpriteBytes sprite) {
    const pc::PlanarBlock slot = one_line_at(slot_address(view_cell));
    // Only the first sprite in a cell brings in the block. Copying it again for a second sprite
    // would wipe out the first.
    if (tiles().claim_slot(view_cell)) {
        screen_.copy_by_latches(slot, one_line_at(block_address(tiles().block(view_cell))));
    }
    screen_.draw_transparent(slot, as_one_line(sprite));
}

void EgaDriver::compose_in_system_memory(int view_cell, SpriteBytes sprite) {
    Tile& slot = slots_[view_cell];
    if (tiles().claim_slot(view_cell)) {
        // The slot may still hold an earlier view's tile, which this copy replaces completely.
        std::ranges::copy(map_graphics().block<sprite_size>(tiles().block(view_cell)),
                          slot.begin());
    }
    std::array<u8, tile_plane_size> keep{};
    for (int byte = 0; byte < tile_plane_size; ++byte) {
        // Worked out before the planes are merged, because a pixel is transparent only if it is
        // clear in all four.
        keep[byte] = transparent_pixels(as_one_line(sprite), byte, 0);
    }
    for (int plane = 0; plane < pc::plane_count; ++plane) {
        for (int byte = 0; byte < tile_plane_size; ++byte) {
            const int index = plane * tile_plane_size + byte;
            // With keep 0xF0, a slot byte 0xAA and a sprite byte 0x05 give 0xA0 | 0x05 = 0xA5.
            slot[index] = static_cast<u8>((slot[index] & keep[byte]) | sprite[index]);
        }
    }
}

void EgaDriver::draw_map_view() {
    const TileTable& table = tiles();
    if (is_vga()) {
        table.for_each_cell([&](int cell, Point at) {
            const int address =
                table.shows_slot(cell) ? slot_address(cell) : block_address(table.block(cell));
            // Source and destination have the same shape of 16 lines of 2 bytes, but copy_of takes
            // the source's lines from off the screen, where they lie end to end.
            screen_.copy_by_latches(tile_on_screen(at), copy_of(tile_on_screen(at), address));
        });
    } else {
        table.for_each_cell([&](int cell, Point at) {
            const SpriteBytes tile = table.shows_slot(cell)
                                         ? SpriteBytes{slots_[cell]}
                                         : map_graphics().block<sprite_size>(table.block(cell));
            // Here the tile keeps its true size, as its lines must go to separate screen lines.
            // The default sequential order matches both the block file and the slots.
            screen_.draw_opaque(tile_on_screen(at), {tile, tile_size, tile_size});
        });
    }
}

} // namespace brackmoor
