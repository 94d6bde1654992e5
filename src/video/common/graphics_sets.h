// What the graphics files hold: runs of equal images, without headers.
#pragma once

#include "base/geometry.h"
#include "base/sprite.h"
#include "files/data_files.h"
#include "video/images.h"
#include "video/picture_layout.h"

#include <array>

namespace brackmoor {

/// How a sixteen-colour file orders its four bit planes.
enum class PlaneOrder : u8 {
    sequential, ///< every line of plane 0, then every line of plane 1, and so on
    by_row,     ///< all four planes of the top line, then all four of the next
};

struct GraphicsSet {
    constexpr GraphicsSet(DataFile in_file, Point size, PlaneOrder planes = PlaneOrder::by_row)
        : file(in_file), width(size.x), height(size.y), order(planes) {}

    DataFile file;
    int width;
    int height;
    PlaneOrder order;

    constexpr int image_size(int bits_per_pixel) const {
        return width * height * bits_per_pixel / 8;
    }
};

namespace sets {

using enum PlaneOrder;

inline constexpr GraphicsSet map_blocks{DataFile::map_blocks, {tile_size, tile_size}, sequential};
inline constexpr GraphicsSet mini_map{DataFile::mini_map, mini_map_size, sequential};
inline constexpr GraphicsSet zone_tile{DataFile::zone_tile, zone_tile_size, sequential};
inline constexpr GraphicsSet panel_columns{DataFile::panels, picture_column_size};
inline constexpr GraphicsSet icons{DataFile::icons, icon_size};
inline constexpr GraphicsSet hashed_heads{DataFile::hashed_heads, icon_size};
inline constexpr GraphicsSet officer_heads{DataFile::officer_heads, {face_size, face_size}};
inline constexpr GraphicsSet identikit{DataFile::identikit, {face_size, face_layer_height}};
inline constexpr GraphicsSet court_faces{DataFile::court_faces, counsel_size};
inline constexpr GraphicsSet court_mouths{DataFile::court_mouths, judge_mouth.size()};
inline constexpr GraphicsSet sergeant_mouths{DataFile::sergeant_mouths, sergeant_mouth.size()};
inline constexpr GraphicsSet computer_pictures{DataFile::computer_pictures, {face_size, face_size}};
inline constexpr GraphicsSet dock_columns{DataFile::dock_people, picture_column_size};

} // namespace sets

/// The opaque images, which the Tandy and CGA drivers convert at start.
inline constexpr std::array graphics_set_table{
    sets::map_blocks,   sets::mini_map,        sets::zone_tile,         sets::panel_columns,
    sets::icons,        sets::hashed_heads,    sets::officer_heads,     sets::court_faces,
    sets::court_mouths, sets::sergeant_mouths, sets::computer_pictures,
};

const GraphicsSet& graphics_set(ImageSet set);

/// From the first column of a figure in the dock to the end of the file. The woman comes first, and
/// takes the same room in every build.
Bytes dock_figure(const DataFiles& files, Image figure);

inline constexpr int pointer_width = 24; ///< the arrow, and room to shift it inside a byte
inline constexpr int pointer_height = 16;

/// One image in its driver's own form.
struct StoredImage {
    Bytes bytes;
    int width = 0;
    int height = 0;
    PlaneOrder order = PlaneOrder::sequential; ///< of no account once the pixels are packed

    constexpr Rect placed_at(Point at) const { return {at.x, at.y, width, height}; }
};

/// Every driver's form of a sprite takes this many bytes.
inline constexpr std::size_t sprite_size = 128;
inline constexpr std::size_t block_mask_size = 32;
using SpriteBytes = std::span<const u8, sprite_size>;
/// A bit for each pixel of a block, set where the block stands in front of a sprite.
using BlockMask = std::span<const u8, block_mask_size>;

struct SpriteFile {
    Sprite first;
    DataFile file;
};

inline constexpr std::array<SpriteFile, 13> sprite_files{{
    {Sprite::civilian_car, DataFile::car_sprites},
    {Sprite::police_car, DataFile::police_car_sprites},
    {Sprite::swat_van, DataFile::swat_van_sprites},
    {Sprite::officer, DataFile::officer_sprites},
    {Sprite::pedestrian, DataFile::pedestrian_sprites},
    {Sprite::drunk, DataFile::drunk_sprites},
    {Sprite::traffic_light, DataFile::light_sprites},
    {Sprite::train, DataFile::train_sprites},
    {Sprite::crossing_signal, DataFile::signal_sprites},
    {Sprite::road_block, DataFile::road_block_sprites},
    {Sprite::criminal_marker, DataFile::marker_sprites},
    {Sprite::map_arrow, DataFile::arrow_sprites},
    {Sprite::map_cursor, DataFile::cursor_sprite},
}};

/// Finds the map's images by number, wherever this build loads their files.
class MapGraphics {
public:
    explicit MapGraphics(const DataFiles& files);

    template <std::size_t size>
    std::span<const u8, size> block(int number) const {
        return blocks_.subspan(number * size).template first<size>();
    }

    BlockMask block_mask(int number) const {
        return masks_.subspan(number * block_mask_size).first<block_mask_size>();
    }

    SpriteBytes sprite(Sprite number) const {
        return sprites_[number_of(number)].first<sprite_size>();
    }

private:
    Bytes blocks_;
    Bytes masks_;
    std::array<Bytes, sprite_count> sprites_;
};

} // namespace brackmoor
