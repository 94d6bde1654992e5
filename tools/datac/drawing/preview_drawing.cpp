// preview-drawing ASSETS_DIR SVG TONES OUTPUT [LAYER...]: writes a drawing as each display shows
// it, to OUTPUT-vga.png, -ega.png and -cga.png, and prints what a full-screen one packs to.

#include "datac/drawing/drawing.h"
#include "pc/video/rgbi.h"

#include <cairo.h>

#include <iostream>

namespace brackmoor::datac {
namespace {

using ScreenColours = std::array<u32, colour_count>;

// The entries after these four are zero.
constexpr ScreenColours cga_screen{rgb_of(pc::Rgbi::black), rgb_of(pc::Rgbi::light_cyan),
                                   rgb_of(pc::Rgbi::light_magenta), rgb_of(pc::Rgbi::white)};

/// Enlarged three times, with pixels 1.2 times as tall as wide.
void write_png(const std::string& path, const Image& image, const ScreenColours& colours) {
    const int width = image.width() * 3;
    // 3 times 1.2 is 18/5, so 320 x 200 becomes 960 x 720. Multiplying before dividing keeps the
    // fraction.
    const int height = image.height() * 18 / 5;
    std::vector<u32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The way back from the enlarged row: 0 to 3 show source row 0, 4 to 7 row 1, 8 to 10
            // row 2, and the last, 719, shows row 199.
            pixels.push_back(colours[image.at(x / 3, y * 5 / 18)]);
        }
    }
    // The surface borrows the memory of `pixels` and does not copy it, so the vector must stay
    // unchanged and outlive the surface.
    cairo_surface_t* const surface = cairo_image_surface_create_for_data(
        reinterpret_cast<u8*>(pixels.data()), CAIRO_FORMAT_RGB24, width, height,
        width * static_cast<int>(sizeof(u32)));
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    // Released before the status is looked at, so that the throw does not leak it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(path + ": cannot be written");
    }
}

void preview(const Drawing& drawing, const std::string& output,
             const std::vector<std::string>& layers) {
    const auto level = [](u8 component) { return static_cast<u8>(component * 5); };
    ScreenColours vga{};
    ScreenColours ega{};
    for (std::size_t colour = 0; colour < vga.size(); ++colour) {
        const Rgb rgb = drawing.tones().palette[colour];
        vga[colour] = pc::rgb_of({level(rgb.red), level(rgb.green), level(rgb.blue)});
        ega[colour] = rgb_of(static_cast<pc::Rgbi>(drawing.tones().ega[colour]));
    }

    const View sixteen{Depth::sixteen_colours, layers};
    const View cga{Depth::cga, layers};
    const Image image = drawing.paint(sixteen);
    write_png(output + "-vga.png", image, vga);
    // VGA and EGA share one painted image and differ only in the table of screen colours.
    write_png(output + "-ega.png", image, ega);
    // The CGA has its own mixes and shapes and needs a second painting. A drawing refused only at
    // that depth has already left the other two files behind.
    write_png(output + "-cga.png", drawing.paint(cga), cga_screen);
    // packed refuses any other size, which would end the preview of a smaller drawing with an
    // error.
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
        // With exactly four arguments the range for the layers is empty, and only what lies
        // outside the layers is drawn.
        preview(Drawing(Sources(argv[1]), argv[2], argv[3]), argv[4], {argv + 5, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
