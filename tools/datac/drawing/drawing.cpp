/*
 * Prepares an SVG drawing for the rasteriser and turns the raster back into colour numbers. The
 * constructor refuses what would blend, swaps tone names for colour codes and writes insets out as
 * paths, without adding or dropping a line, so that a fault found by the parser still has its
 * number in the source. paint adds a style sheet for the view, rasterises, decodes each pixel and
 * lets the tones choose its colour. packed and add_picture build on paint and check the size.
 */
#include "datac/drawing/drawing.h"

#include "datac/core/run_length.h"
#include "datac/drawing/rasterise.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace brackmoor::datac {
namespace {

// The rasteriser is given codes, not colours. Red is the number, from 1, of the opaque tone on top
// and green that of the glaze over it. Blue is a check on red, which shows up any blending.

u8 check_of(int number) {
    // The cast keeps the low byte: 3 gives 333 + 270 = 603, which becomes 91. 0 gives 0, so a
    // pixel where nothing was drawn passes the check too.
    return static_cast<u8>(number * number * 37 + number * 90);
}

/// The attribute that paints a fill or a stroke with a tone.
std::string paint_attribute(const SourceLine& line, const Tones& tones, const std::string& property,
                            const std::string& name) {
    if (name == "none") {
        return " " + property + R"(="none")";
    }
    const auto tone = tones.find(name);
    if (!tone) {
        line.fail("there is no tone " + name);
    }
    // 0 is left free to mean that nothing was drawn. The tone at index 2 becomes rgb(3,0,91) if
    // opaque and rgb(0,3,0) if a glaze. An opaque shape drawn over a glaze sets green back to 0,
    // which removes the glaze there.
    const int number = static_cast<int>(*tone) + 1;
    const std::string start = " " + property + R"(="rgb()";
    if (tones.list[*tone].is_glaze()) {
        // "Lighten" keeps the greater of each component, so red and blue stay as they are.
        return start + "0," + std::to_string(number) + ",0)\" data-glaze-" + property + R"(="")";
    }
    return start + std::to_string(number) + ",0," + std::to_string(check_of(number)) + ")\"";
}

/// Where ` name="value"` stands in a line.
struct Attribute {
    std::size_t start = 0;
    std::size_t length = 0;
    std::string value;
};

std::optional<Attribute> find_attribute(const SourceLine& line, const std::string& name,
                                        std::size_t from = 0) {
    // The blank in front keeps a search for x from matching the end of cx.
    const std::string opening = " " + name + "=\"";
    const std::size_t start = line.text.find(opening, from);
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t value = start + opening.size();
    const std::size_t close = line.text.find('"', value);
    if (close == std::string::npos) {
        line.fail("the closing quote of " + name + " is missing");
    }
    // The length takes in the leading blank and the closing quote, 11 characters for `
    // fill="oak"`, so that a replacement covers the attribute exactly.
    return Attribute{start, close + 1 - start, line.text.substr(value, close - value)};
}

void code_tones(SourceLine& line, const Tones& tones) {
    for (const std::string property : {"fill", "stroke"}) {
        std::size_t from = 0;
        while (const auto found = find_attribute(line, property, from)) {
            const std::string coded = paint_attribute(line, tones, property, found->value);
            line.text.replace(found->start, found->length, coded);
            // The search goes on behind the new text. It would otherwise find the rgb code just
            // written and refuse it as an unknown tone.
            from = found->start + coded.size();
        }
    }
}

/// The outline of all pixels of one colour.
std::string path_of_colour(const Image& image, u8 colour, Point top_left) {
    std::ostringstream path;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y) == colour) {
                // One closed unit square for each pixel: pixel 2, 1 of an inset at 8, 4 gives "M10
                // 5h1v1h-1z".
                path << 'M' << top_left.x + x << ' ' << top_left.y + y << "h1v1h-1z";
            }
        }
    }
    return path.str();
}

/// The paths that stand for an <image> line. As paths, an inset takes its place among the shapes.
std::string inset_paths(const SourceLine& line, const Sources& sources, const Tones& tones) {
    constexpr int furthest = furthest_coordinate;
    const auto number = [&](const std::string& name, int least, int most, int otherwise) {
        const auto found = find_attribute(line, name);
        // The fallback goes through the same range check. A missing x is 0, but a missing width,
        // whose fallback of 0 is below 1, is refused.
        return line.integer(found ? found->value : std::to_string(otherwise), least, most);
    };
    const auto name = find_attribute(line, "href");
    // The paths replace the whole line, so anything else on it would be lost.
    if (!name || !line.text.ends_with("/>")) {
        line.fail("an inset needs an href and a line of its own");
    }
    const Point top_left{number("x", -furthest, furthest, 0), number("y", -furthest, furthest, 0)};
    const int width = number("width", 1, furthest, 0);
    const int height = number("height", 1, furthest, 0);
    const int frames = number("frames", 1, furthest, 1);

    const SourceText source = sources.text(name->value);
    // Any colour number will do, as it only leads back to a character in this file. With height 14
    // and 6 frames the sheet must be 84 pixels tall.
    const Xpm xpm = read_xpm(source, {width, height * frames, ColourSet{}.set()});
    const Image image = xpm.image.cells(width, height)[number("frame", 0, frames - 1, 0)];
    std::string paths;
    for (const SourceLine& entry : source.lines()) {
        const std::vector<std::string> words = entry.words();
        // These lines still have their quotes, so `"o s oak c #996633",` splits into five words,
        // the first being the quote and the character. A blank as the character leaves the quote
        // alone in that word, so it cannot carry a tone.
        if (words.size() == 5 && words[0].size() == 2 && words[0][0] == '"' && words[1] == "s") {
            const auto colour = static_cast<u8>(xpm.characters.find(words[0][1]));
            // Without stroke="none" the squares would take on the stroke of a group around them.
            paths += R"(<path stroke="none")" + paint_attribute(entry, tones, "fill", words[2]) +
                     R"( d=")" + path_of_colour(image, colour, top_left) + R"("/>)";
        }
    }
    return paths;
}

std::string style_sheet_of(const SourceText& svg, const View& view) {
    // The order matters, since these selectors weigh the same and the last match wins: first hide
    // the layers, then show those asked for, then hide the other depth, even inside a chosen
    // layer.
    std::string sheet = "[data-glaze-fill], [data-glaze-stroke] { mix-blend-mode: lighten }"
                        "[data-layer] { display: none }";
    for (const std::string& layer : view.layers) {
        const std::string attribute = "data-layer=\"" + layer + "\"";
        if (svg.contents.find(attribute) == std::string::npos) {
            svg.fail("there is no layer " + layer);
        }
        sheet += "[" + attribute + "] { display: inline }";
    }
    const std::string other_depth = view.depth == Depth::cga ? "sixteen" : "cga";
    return sheet + "[data-only=" + other_depth + "] { display: none }";
}

} // namespace

Drawing::Drawing(const Sources& sources, std::string_view svg_name, std::string_view tones_name)
    : tones_(read_tones(sources.text(tones_name))) {
    const SourceText source = sources.text(svg_name);
    svg_.file = source.file;
    for (SourceLine& line : source.all_lines()) {
        // Parts of words are enough here: "opacity=" also catches fill-opacity, and "Gradient"
        // both kinds of SVG gradient. A tone inside style= would be missed by code_tones, which
        // looks for attributes.
        for (const std::string banned : {"<text", "<filter", "Gradient", "opacity=", "style="}) {
            if (line.text.find(banned) != std::string::npos) {
                line.fail(banned + " has no place in a drawing");
            }
        }
        if (line.text.find("<image") != std::string::npos) {
            line.text = inset_paths(line, sources, tones_);
        } else {
            code_tones(line, tones_);
        }
        svg_.contents += line.text + '\n';
    }
}

Image Drawing::paint(const View& view) const {
    const Raster raster = rasterise(svg_, style_sheet_of(svg_, view));
    return make_image(raster.width, raster.height, [&](int x, int y) {
        const Rgb code = raster.pixels[y * raster.width + x];
        // Halfway between tones 1 and 3, rgb(1,0,127) and rgb(3,0,91), lies rgb(2,0,109). Red 2
        // calls for blue 72, so the blend is noticed.
        if (code.blue != check_of(code.red) ||
            std::max(code.red, code.green) > tones_.list.size()) {
            svg_.fail("tones are blended at " + std::to_string(x) + ", " + std::to_string(y));
        }
        u8 colour = view.background;
        // Red goes first, because a dark or light glaze is worked out from the colour that the
        // opaque tone has left.
        for (const u8 number : {code.red, code.green}) {
            if (number != 0) {
                colour = tones_.paint(number - 1, {x, y}, view.depth, colour);
            }
        }
        return colour;
    });
}

Data Drawing::packed(const View& view) const {
    const Image image = paint(view);
    if (image.bounds() != whole_screen) {
        svg_.fail("a picture must be 320 x 200");
    }
    return pack_run_length(view.depth == Depth::cga ? encode_cga_screen(image)
                                                    : encode_planar_picture(image, tones_.palette));
}

void Drawing::add_picture(Output& output, std::string_view name, const View& view) const {
    Data data = packed(view);
    if (data.size() > byte_count_of(name)) {
        svg_.fail("packs to " + std::to_string(data.size()) + " bytes, but " + std::string(name) +
                  " may have only " + std::to_string(byte_count_of(name)));
    }
    output.add(name, std::move(data));
}

} // namespace brackmoor::datac
