/*
 * Builds a face from two opaque images, one 16 rows below the other, and two masked ones laid over
 * them. The table's order is the drawing order: an opaque half drawn last would cover the
 * features.
 */
#include "ui/faces.h"

#include "video/display_driver.h"

#include <array>

namespace brackmoor {
namespace {

struct FaceLayer {
    int row_offset;
    bool opaque;
};

/// The top and bottom halves of the head, then the eyes, then nose and mouth.
constexpr std::array<FaceLayer, FaceWord::layer_count> face_layers{{
    {0, true},
    {16, true},
    {8, false},
    {16, false},
}};

} // namespace

void draw_face(DisplayDriver& driver, FaceWord face, Point at) {
    const int first_layer = face.is_female() ? FaceWord::layer_count : 0;
    for (int layer = 0; layer < FaceWord::layer_count; ++layer) {
        // Images for female faces follow all the others, so with four layers their eyes start at
        // (4 + 2) * `variant_count`.
        const Image image{ImageSet::identikit,
                          (first_layer + layer) * FaceWord::variant_count + face.variant(layer)};
        const Point place = at + Point{0, face_layers[layer].row_offset};
        if (face_layers[layer].opaque) {
            driver.draw_image(image, place);
        } else {
            driver.draw_image_32x16_masked(image, place);
        }
    }
}

} // namespace brackmoor
