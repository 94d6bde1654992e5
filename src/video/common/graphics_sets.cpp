/*
 * Turns image numbers into places in the loaded graphics files: a set into its file, size and
 * plane order, a dock figure into its first byte, and a map sprite into a view of its 128 bytes.
 */
#include "video/common/graphics_sets.h"

namespace brackmoor {

const GraphicsSet& graphics_set(ImageSet set) {
    switch (set) {
    case ImageSet::identikit:
        return sets::identikit;
    case ImageSet::court_faces:
        return sets::court_faces;
    case ImageSet::court_mouths:
        return sets::court_mouths;
    case ImageSet::sergeant_mouths:
        return sets::sergeant_mouths;
    case ImageSet::computer_pictures:
        return sets::computer_pictures;
    case ImageSet::zone_tile:
        return sets::zone_tile;
    case ImageSet::dock_people:
        break;
    }
    // Reached by dock_people, whose figures are stored as picture columns.
    return sets::dock_columns;
}

Bytes dock_figure(const DataFiles& files, Image figure) {
    constexpr int woman_size = 2048;
    return files.area(DataFile::dock_people).subspan(figure.index * woman_size);
}

MapGraphics::MapGraphics(const DataFiles& files)
    : blocks_(files.area(DataFile::map_blocks)), masks_(files.area(DataFile::block_masks)) {
    // A file's sprites run up to the first sprite of the next row, so the rows must stay in
    // ascending sprite order. With firsts of 8 and 12, sprites 8 to 11 would start at bytes 0,
    // 128, 256 and 384.
    for (std::size_t row = 0; row < sprite_files.size(); ++row) {
        const Bytes images = files.from(sprite_files[row].file);
        const int first = number_of(sprite_files[row].first);
        const bool last_row = row + 1 == sprite_files.size();
        const int end = last_row ? sprite_count : number_of(sprite_files[row + 1].first);
        for (int number = first; number < end; ++number) {
            sprites_[number] = images.subspan((number - first) * sprite_size, sprite_size);
        }
    }
}

} // namespace brackmoor
