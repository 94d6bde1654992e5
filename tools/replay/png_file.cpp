/*
 * Turns palette indices into packed RGB bytes in memory, then has libpng's simplified API write
 * them in one call.
 */
#include "replay/png_file.h"

#include <png.h>

#include <vector>

namespace brackmoor::replay {

bool write_png(const std::string& path, const host::Frame& frame) {
    std::vector<u8> rgb;
    for (const u8 colour : frame.pixels) {
        // Palette entries hold red highest: 0x123456 is pushed as 12, 34, 56.
        for (const int shift : {16, 8, 0}) {
            rgb.push_back(static_cast<u8>(frame.palette[colour] >> shift));
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = frame.width;
    image.height = frame.height;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

} // namespace brackmoor::replay
