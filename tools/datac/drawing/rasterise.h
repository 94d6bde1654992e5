// The data compiler's only use of librsvg and cairo.
#pragma once

#include "datac/core/image.h"
#include "datac/core/source_text.h"

namespace brackmoor::datac {

struct Raster {
    int width = 0;
    int height = 0;
    /// Row after row; black where nothing was drawn.
    std::vector<Rgb> pixels;
};

/// Draws an SVG document at its own width and height, without anti-aliasing.
Raster rasterise(const SourceText& svg, const std::string& style_sheet);

} // namespace brackmoor::datac
