// Images and full-screen pictures of four bit planes, in system memory.
#pragma once

#include "pc/video/planar_card.h"
#include "pc/video/rgbi.h"
#include "video/common/graphics_sets.h"

namespace brackmoor {

/// The lines of one plane of a planar image.
constexpr pc::ByteRows plane_of(const StoredImage& image, int plane) {
    const int width = image.width / 8;
    if (image.order == PlaneOrder::by_row) {
        return {image.bytes.subspan(plane * width), width * pc::plane_count};
    }
    return {image.bytes.subspan(plane * width * image.height), width};
}

/// Of eight pixels of a planar image, those that have colour 0.
constexpr u8 transparent_pixels(const StoredImage& image, int column, int line) {
    int any_plane = 0;
    for (int plane = 0; plane < pc::plane_count; ++plane) {
        const pc::ByteRows rows = plane_of(image, plane);
        any_plane |= rows.bytes[line * rows.pitch + column];
    }
    return static_cast<u8>(~any_plane);
}

struct PlanarPointer {
    pc::ByteRows keep;
    StoredImage image;
};

/// The arrow moved right by 0-7 pixels. Its file holds all eight, each a mask and four planes.
PlanarPointer planar_pointer(const DataFiles& files, int shift);

/// An unpacked picture: sixteen colours of two bytes each, then the four planes of a whole screen.
class PlanarPicture {
public:
    static constexpr int header_size = 2 * pc::palette_size;
    static constexpr int plane_size = pc::planar_pitch * whole_screen.height;
    static constexpr int size = header_size + pc::plane_count * plane_size;

    explicit PlanarPicture(MutableBytes buffer) : buffer_(buffer) {}

    pc::DacColour colour(int number) const;
    StoredImage planes() const;

    /// Lays a figure over the picture, colour 0 transparent. It is stored in columns of 32 pixels.
    void overlay_picture_columns(Bytes columns, Rect place);

private:
    void overlay_picture_column(const StoredImage& column, Point at);

    MutableBytes buffer_;
};

} // namespace brackmoor
