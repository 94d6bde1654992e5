// The game's data files, and the fixed buffers that hold them from start-up to exit.
#pragma once

#include "base/types.h"

#include <string_view>
#include <vector>

namespace brackmoor {

enum class DataFile : u8 {
    map,
    language,
    sound_module,
    font8,
    narrow_font,
    colour_font,
    prop_font,
    pointer,
    identikit,
    identikit_women, ///< the CGA build keeps the second half of the identikit in a file of its own
    officer_heads,
    mini_map,
    map_blocks,
    block_masks,
    car_sprites,
    police_car_sprites,
    swat_van_sprites,
    officer_sprites,
    pedestrian_sprites,
    drunk_sprites,
    light_sprites,
    train_sprites,
    signal_sprites,
    road_block_sprites,
    zone_tile,
    marker_sprites,
    arrow_sprites,
    cursor_sprite,
    panels,
    court_faces,
    court_mouths,
    sergeant_mouths,
    dock_people,
    icons,
    hashed_heads,
    computer_pictures,
    office_picture,
    notice_board_picture,
    court_picture,
    swat_picture,
    roll_call_picture,
    bad_ending_picture,
    good_ending_picture,
};

enum class Buffer : u8 {
    map_segment,
    scratch_segment,
    sound_segment,
    small_graphics_segment,
    block_segment,
    sprite_segment,
    panel_segment,
    icon_segment,
    first_picture_segment,
    second_picture_segment,
};

enum class Disk : u8 { program = 1, intro, colour_data, cga_data };

struct FileLoadEntry {
    DataFile file;
    Disk disk;
    Buffer buffer;
    u16 offset;
    u16 byte_count;
    std::string_view path;
};

using FileLoadTable = std::span<const FileLoadEntry>;

/// Zero-filled buffers, laid out by one build's load table.
class DataFiles {
public:
    explicit DataFiles(FileLoadTable table);

    FileLoadTable table() const { return table_; }
    bool has(DataFile file) const;

    /// The area that `file` is loaded into; empty if this build has no such file.
    MutableBytes area(DataFile file);
    Bytes area(DataFile file) const;

    /// From the start of `file` to the end of its buffer, for data that runs on into the next file
    /// or grows when it is converted.
    MutableBytes from(DataFile file);
    Bytes from(DataFile file) const;

    MutableBytes buffer(Buffer buffer);

private:
    FileLoadTable table_;
    std::vector<u8> memory_;
};

} // namespace brackmoor
