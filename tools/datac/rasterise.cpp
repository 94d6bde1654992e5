/*
 * Draws an SVG document, with a style sheet laid over it, into rows of plain RGB pixels.
 * Anti-aliasing is turned off both in the style and in the cairo context, so that edges bring in
 * no blended colours. A failure in librsvg goes through `refuse`, which throws it as an error in
 * the source.
 */
#include "datac/rasterise.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <regex>

namespace brackmoor::datac {
namespace {

// The release function is part of the type, and a null pointer is not released.
template <typename Object, auto Release>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(Release), Release>>;

/// The XML parser gives the line of a fault only as part of its message.
[[noreturn]] void refuse(const SourceText& svg, GError* raised) {
    // Owned before anything can throw, so that unwinding frees it. It may be null.
    const Owned<GError, g_error_free> error(raised);
    const std::string message = error ? error->message : "cannot be drawn";
    std::smatch place;
    const bool placed = std::regex_search(message, place, std::regex(R"(line (\d+))"));
    throw SourceError(svg.file, placed ? std::stoi(place[1]) : 0, message);
}

const guint8* bytes_of(const std::string& text) {
    return reinterpret_cast<const guint8*>(text.data());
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

    Raster raster{static_cast<int>(page.width), static_cast<int>(page.height), {}};
    // Cairo draws straight into these words, so they must outlive the surface. They start at zero,
    // which leaves undrawn places black.
    std::vector<u32> words(static_cast<std::size_t>(raster.width) * raster.height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<u8*>(words.data()), CAIRO_FORMAT_ARGB32, raster.width, raster.height,
        raster.width * static_cast<int>(sizeof(u32))));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Clipping paths follow this setting and not the style sheet.
    cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
    if (!rsvg_handle_render_document(document.get(), context.get(), &page, &error)) {
        refuse(svg, error);
    }
    cairo_surface_flush(surface.get());

    // Each word holds alpha, red, green and blue from the top byte down: 0xff804020 gives 128, 64,
    // 32. Alpha is dropped.
    for (const u32 word : words) {
        raster.pixels.push_back(
            {static_cast<u8>(word >> 16), static_cast<u8>(word >> 8), static_cast<u8>(word)});
    }
    return raster;
}

} // namespace brackmoor::datac
