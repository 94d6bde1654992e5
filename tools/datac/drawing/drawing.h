// Large pictures are drawn as SVG, one unit to a pixel, and painted with the tones of a paint box
// (datac/drawing/tones.h). `preview-drawing` shows how one looks on each display. On top of plain
// SVG:
//
//     <path fill="oak" stroke="ink" .../>   Fills and strokes are tones' names, or none.
//     <path fill="shadow" .../>             A glaze tints what has been drawn so far. Glazes do not
//                                           add up: the one declared last in the paint box wins.
//     <g data-layer="mouth-2">              Drawn only when a View asks for that layer.
//     <g data-only="cga">                   Drawn only at that depth: "cga" or "sixteen".
//     <image href="scenes/badge.xpm" x="8" y="4" width="12" height="14"/>
//                                           Hand-placed pixels, on a line of their own. The XPM
//                                           names a tone for each character, as in
//                                           "o s oak c #996633"; the others are transparent.
//                                           frame="2" frames="6" takes the third of six pictures
//                                           that lie one under another.
//
// Paths, shapes, transforms, <use> and clipping paths all work. Whatever blends colours (opacity,
// SVG gradients, filters) is refused, and so is <text>, which would depend on the installed fonts.
// A line one pixel wide belongs on the pixels' centres: from x.5, y.5.
#pragma once

#include "datac/core/output.h"
#include "datac/core/sources.h"
#include "datac/drawing/tones.h"

namespace brackmoor::datac {

/// Which version of a drawing to paint.
struct View {
    Depth depth = Depth::sixteen_colours;
    std::vector<std::string> layers = {};
    /// The colour number of the pixels that no shape covers.
    u8 background = 0;
};

class Drawing {
public:
    Drawing(const Sources& sources, std::string_view svg_name, std::string_view tones_name);

    const Tones& tones() const { return tones_; }

    /// The whole drawing. Image::cropped cuts out a part, whose dither then joins the rest.
    Image paint(const View& view = {}) const;
    /// The drawing, which must fill the screen, as the contents of a .cmp file.
    Data packed(const View& view = {}) const;
    /// Adds that file, refusing the drawing if it packs larger than the file may be.
    void add_picture(Output& output, std::string_view name, const View& view = {}) const;

private:
    Tones tones_;
    /// Line for line the source, with colour codes for the tones and paths for the insets.
    SourceText svg_;
};

} // namespace brackmoor::datac
