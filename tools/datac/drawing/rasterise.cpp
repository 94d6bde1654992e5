/*
 * Has librsvg draw an SVG document into memory at three times its size, then keeps the middle one
 * of every nine samples, so that an output pixel holds a colour as drawn and not an average.
 * rasterise parses the document, adds the style sheet and finds the page size before render fills
 * the enlarged buffer. Errors from librsvg pass through refuse and come out as a SourceError.
 */
#include "datac/drawing/rasterise.h"

#include <librsvg/rsvg.h>

#include <charconv>
#include <memory>

namespace brackmoor::datac {
namespace {

// The release function is part of the type. The integral_constant converts to that function when
// unique_ptr calls it, so no pointer to it has to be stored.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(Release), Release>>;

/// The XML parser gives the line of a fault only as part of its message.
[[noreturn]] void refuse(const SourceText& svg, GError* raised) {
    // Takes over the error, which is freed as the exception leaves; the message is copied before
    // that.
    const Owned<GError, g_error_free> error(raised);
    const std::string message = error ? error->message : "cannot be drawn";
    constexpr std::string_view marker = "line ";
    int line = 0;
    if (const std::size_t place = message.find(marker); place != std::string::npos) {
        std::from_chars(&message[place + marker.size()], message.data() + message.size(), line);
    }
    throw SourceError(svg.file, line, message);
}

const guint8* bytes_of(const std::string& text) {
    return reinterpret_cast<const guint8*>(text.data());
}

/// Without anti-aliasing cairo smears slanting edges by a pixel or so. Drawing larger and keeping
/// the centre of each pixel puts the edges where the artist drew them.
constexpr int enlargement = 3;

constexpr int centre_of(int pixel) {
    // Pixel 2 covers samples 6 to 8, and this gives 7.
    return pixel * enlargement + enlargement / 2;
}

/// The document enlarged, as ARGB words.
std::vector<u32> render(const SourceText& svg, RsvgHandle& document, const RsvgRectangle& page) {
    const int width = static_cast<int>(page.width) * enlargement;
    const int height = static_cast<int>(page.height) * enlargement;
    // Starts as zeros, which are read as black where nothing is drawn. The surface writes straight
    // into this vector, so the vector is declared first and outlives it.
    std::vector<u32> words(static_cast<std::size_t>(width) * height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<u8*>(words.data()), CAIRO_FORMAT_ARGB32, width, height,
        width * static_cast<int>(sizeof(u32))));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Clipping paths follow this setting and not the style sheet.
    cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
    cairo_scale(context.get(), enlargement, enlargement);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(&document, context.get(), &page, &error)) {
        refuse(svg, error);
    }
    // Makes cairo finish pending drawing before the words are read directly.
    cairo_surface_flush(surface.get());
    return words;
}

} // namespace

Raster rasterise(const SourceText& svg, const std::string& style_sheet) {
    const std::string style = "* { shape-rendering: crispEdges }" + style_sheet;
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(bytes_of(svg.contents), svg.contents.size(), &error));
    if (!document ||
        !rsvg_handle_set_stylesheet(document.get(), bytes_of(style), style.size(), &error)) {
        refuse(svg, error);
    }
    RsvgRectangle page{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &page.width, &page.height)) {
        svg.fail("the drawing needs a width and a height");
    }

    // Fractions of a size are cut off, here as in render, so both work with the same row length.
    Raster raster{static_cast<int>(page.width), static_cast<int>(page.height), {}};
    const int width = raster.width * enlargement;
    const std::vector<u32> words = render(svg, *document, page);
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            // For pixel 2, 1 of a page 320 wide this is word 4 * 960 + 7.
            const u32 word = words[centre_of(y) * width + centre_of(x)];
            raster.pixels.push_back(
                {static_cast<u8>(word >> 16), static_cast<u8>(word >> 8), static_cast<u8>(word)});
        }
    }
    return raster;
}

} // namespace brackmoor::datac
