// preview-drawing ASSETS_DIR SVG TONES OUTPUT [LAYER...]: writes a drawing as each display shows
// it, to OUTPUT-vga.png, -ega.png and -cga.png, and prints what a full-screen one packs to.

#include "datac/drawing/drawing.h"

#include <cairo.h>

#include <iostream>

namespace brackmoor::datac {
namespace {

using ScreenColours = std::array<u32, 16>;

constexpr ScreenColours ega_colours{0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                    0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                    0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
constexpr ScreenColours cga_colours{0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};

/// Enlarged three times, with pixels 1.2 times as tall as wide.
void write_png(const std::string& path, const Image& image, const ScreenColours& colours) {
    const int width = image.width() * 3;
    const int height = image.height() * 18 / 5;
    std::vector<u32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(colours[image.at(x / 3, y * 5 / 18)]);
        }
    }
    cairo_surface_t* const surface = cairo_image_surface_create_for_data(
        reinterpret_cast<u8*>(pixels.data()), CAIRO_FORMAT_RGB24, width, height,
        width * static_cast<int>(sizeof(u32)));
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path + ": cannot be written");
    }
}

void preview(const Drawing& drawing, const std::string& output,
             const std::vector<std::string>& layers) {
    const auto level = [](u8 component) { return component * 5U * 255 / 63; };
    ScreenColours vga{};
    ScreenColours ega{};
    for (std::size_t colour = 0; colour < vga.size(); ++colour) {
        const Rgb rgb = drawing.tones().palette[colour];
        vga[colour] = level(rgb.red) << 16 | level(rgb.green) << 8 | level(rgb.blue);
        ega[colour] = ega_colours[drawing.tones().ega[colour]];
    }

    const View sixteen{Depth::sixteen_colours, layers};
    const View cga{Depth::cga, layers};
    const Image image = drawing.paint(sixteen);
    write_png(output + "-vga.png", image, vga);
    write_png(output + "-ega.png", image, ega);
    write_png(output + "-cga.png", drawing.paint(cga), cga_colours);
    if (image.bounds() == whole_screen) {
        std::cout << "packs to " << drawing.packed(sixteen).size() << " bytes, and to "
                  << drawing.packed(cga).size() << " for the CGA\n";
    }
}

} // namespace
} // namespace brackmoor::datac

int main(int argc, char** argv) {
    using namespace brackmoor::datac;

    if (argc < 5) {
        std::cerr << "usage: preview-drawing ASSETS_DIR SVG TONES OUTPUT [LAYER...]\n";
        return 2;
    }
    try {
        preview(Drawing(Sources(argv[1]), argv[2], argv[3]), argv[4], {argv + 5, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
