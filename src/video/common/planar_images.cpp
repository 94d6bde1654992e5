/*
 * Reads the arrow's images and edits an unpacked picture in system memory. The picture's buffer is
 * shared: overlaying a figure changes the same bytes that planes() hands out as a view, so the
 * figure must be laid before the planes are copied to the screen.
 */
#include "video/common/planar_images.h"

#include <algorithm>

namespace brackmoor {

namespace {

/// A header's components run to 15, but the DAC is full at 13.
u8 dac_level(int component) {
    // Component 12 gives 60, while 13 would give 65 and is held at full.
    return static_cast<u8>(std::min(5 * component, int{pc::DacColour::full}));
}

} // namespace

PlanarPointer planar_pointer(const DataFiles& files, int shift) {
    constexpr int pitch = pointer_width / 8;
    constexpr int plane_size = pitch * pointer_height;
    constexpr int size = (1 + pc::plane_count) * plane_size;
    // A plane takes 3 * 16 = 48 bytes and an arrow, with its mask, 5 * 48 = 240, so shift 3 starts
    // at byte 720.
    const Bytes bytes = files.area(DataFile::pointer).subspan(shift * size, size);
    return {{bytes, pitch}, {bytes.subspan(plane_size), pointer_width, pointer_height}};
}

pc::DacColour PlanarPicture::colour(int number) const {
    // Red is the low half of the first byte; green and blue share the second. The bytes 0x07 0x32
    // give levels 35, 15 and 10.
    const u8 red = buffer_[2 * number];
    const u8 green_blue = buffer_[2 * number + 1];
    return {dac_level(red & 0x0F), dac_level(green_blue >> 4), dac_level(green_blue & 0x0F)};
}

StoredImage PlanarPicture::planes() const {
    return {buffer_.subspan(header_size, pc::plane_count * plane_size), whole_screen.width,
            whole_screen.height, PlaneOrder::sequential};
}

void PlanarPicture::overlay_picture_columns(Bytes columns, Rect place) {
    constexpr GraphicsSet set = sets::dock_columns;
    for (int index = 0; index < place.width / set.width; ++index) {
        // The step is a stored column's full size, even if fewer lines are drawn. As the planes
        // alternate by row, a smaller place.height just leaves off the bottom lines.
        const Bytes column = columns.subspan(index * set.image_size(pc::plane_count));
        overlay_picture_column({column, set.width, place.height, set.order},
                               {place.left + index * set.width, place.top});
    }
}

void PlanarPicture::overlay_picture_column(const StoredImage& column, Point at) {
    for (int plane = 0; plane < pc::plane_count; ++plane) {
        const pc::ByteRows from = plane_of(column, plane);
        const MutableBytes to = buffer_.subspan(header_size + plane * plane_size, plane_size);
        for (int line = 0; line < column.height; ++line) {
            for (int byte = 0; byte < column.width / 8; ++byte) {
                u8& pixels = to[(at.y + line) * pc::planar_pitch + at.x / 8 + byte];
                // Clears the figure's pixels in this plane before its bits go in, or the picture's
                // old bits would mix with its colours. The mask comes from all four planes, since
                // a pixel may be clear in one and still have a colour.
                pixels &= transparent_pixels(column, byte, line);
                pixels |= from.bytes[line * from.pitch + byte];
            }
        }
    }
}

} // namespace brackmoor
