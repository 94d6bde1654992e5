/*
 * Turns XPM text into an image of colour numbers and holds it to the caller's rules. read_xpm
 * keeps the quoted strings and then goes by their position: the sizes, the colours, the rows of
 * pixels. Colours must be read before rows, because a pixel's number is looked up among the
 * characters gathered from them. What does not fit ends in a SourceError.
 */
#include "datac/core/xpm.h"

#include <utility>

namespace brackmoor::datac {
namespace {

/// The contents of the string on each line that begins with one; the rest is C dressing.
std::vector<SourceLine> quoted_lines(const SourceText& source) {
    std::vector<SourceLine> result;
    for (SourceLine& line : source.all_lines()) {
        const std::size_t open = line.text.find_first_not_of(" \t");
        if (open == std::string::npos || line.text[open] != '"') {
            continue;
        }
        const std::size_t close = line.text.find('"', open + 1);
        if (close == std::string::npos) {
            line.fail("the closing quote is missing");
        }
        // Only the text is replaced; file and number stay, so later messages still point into the
        // source.
        line.text = line.text.substr(open + 1, close - open - 1);
        result.push_back(std::move(line));
    }
    return result;
}

/// Checks the line of sizes and returns the number of colours that it announces.
int read_header(const SourceLine& line, const ImageRules& rules) {
    constexpr int longest_side = 4096;
    const std::vector<std::string> words = line.words();
    if (words.size() != 4 || words[3] != "1") {
        line.fail("expected width, height, colours and 1 character a pixel");
    }
    if (line.integer(words[0], 1, longest_side) != rules.width ||
        line.integer(words[1], 1, longest_side) != rules.height) {
        line.fail("the image must be " + std::to_string(rules.width) + " x " +
                  std::to_string(rules.height));
    }
    // The upper limit of 256 lets a colour number fit in a u8 and index a ColourSet.
    return line.integer(words[2], 1, static_cast<int>(rules.colours.size()));
}

void read_colour(const SourceLine& line, Xpm& xpm) {
    const std::vector<std::string> words = line.words();
    // Looking from the end passes over pairs such as "s oak" in the middle. Where the character
    // itself is a blank, as in "  c None", only two words are left.
    const std::string value = words.size() >= 2 && words.end()[-2] == "c" ? words.back() : "";
    if (value != "None" && !(value.size() == 7 && value[0] == '#')) {
        line.fail("expected a character, 'c' and #RRGGBB or None");
    }
    if (xpm.characters.find(line.text[0]) != std::string::npos) {
        line.fail("this character already has a colour");
    }
    const int rgb = value == "None" ? 0 : line.integer("0x" + value.substr(1), 0, 0xFFFFFF);
    xpm.characters += line.text[0];
    xpm.palette.push_back(
        {static_cast<u8>(rgb >> 16), static_cast<u8>(rgb >> 8), static_cast<u8>(rgb)});
}

void read_row(int y, const ImageRules& rules, Xpm& xpm) {
    const SourceLine& line = xpm.rows[y];
    if (std::ssize(line.text) != rules.width) {
        line.fail("the row has " + std::to_string(line.text.size()) + " pixels, not " +
                  std::to_string(rules.width));
    }
    for (int x = 0; x < rules.width; ++x) {
        const std::size_t colour = xpm.characters.find(line.text[x]);
        // The rules are applied to pixels and not to the table, so a file may list a colour that
        // is not allowed as long as no pixel uses it.
        if (colour == std::string::npos || !rules.colours[colour]) {
            line.fail(std::string("colour '") + line.text[x] + "' at x " + std::to_string(x) +
                      " is not allowed here");
        }
        xpm.image.at(x, y) = static_cast<u8>(colour);
    }
}

} // namespace

ColourSet first_colours(int count) {
    // For a count of 4 the shift clears bits 0 to 3, and the outer complement leaves just those
    // set.
    return ~(~ColourSet{} << count);
}

ColourSet only_colours(std::initializer_list<int> colours) {
    ColourSet set;
    for (const int colour : colours) {
        set.set(colour);
    }
    return set;
}

Xpm read_xpm(const SourceText& source, const ImageRules& rules) {
    const std::vector<SourceLine> lines = quoted_lines(source);
    if (lines.empty()) {
        source.fail("not an XPM image");
    }
    const int colours = read_header(lines[0], rules);
    // The exact count is what allows the colours to be indexed from the front and the rows to be
    // counted back from the end.
    if (std::ssize(lines) != 1 + colours + rules.height) {
        lines[0].fail("announces " + std::to_string(colours + rules.height) +
                      " lines of colours and pixels, but " + std::to_string(lines.size() - 1) +
                      " follow");
    }

    Xpm xpm;
    for (int colour = 0; colour < colours; ++colour) {
        read_colour(lines[1 + colour], xpm);
    }
    xpm.image = Image(rules.width, rules.height);
    xpm.rows.assign(lines.end() - rules.height, lines.end());
    for (int y = 0; y < rules.height; ++y) {
        read_row(y, rules, xpm);
    }
    return xpm;
}

} // namespace brackmoor::datac
