/*
 * Reads a paint box and decides which colour number a tone gives at a pixel. read_tones goes
 * through the lines once and fills the palette, the patterns and the list of tones; a mix looks up
 * its pattern at once, so a pattern must be declared above the tones that use it. Tones::paint
 * then asks the tone for its ink, which depends on the band of the gradient and on the pattern's
 * bit at that pixel, and applies the ink to the colour beneath.
 */
#include "datac/drawing/tones.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace brackmoor::datac {
namespace {

using Patterns = std::map<std::string, Data, std::less<>>;

/// A drawing is rasterised with a tone's number, from 1, in one byte.
constexpr std::size_t most_tones = 255;
constexpr int last_colour = colour_count - 1;

// Indexed by the colour beneath: dark turns 3 into 1 and the others into 0, light turns 0 into 2
// and the others into 3.
constexpr std::array<u8, cga_colours::count> cga_darker{0, 0, 0, 1};
constexpr std::array<u8, cga_colours::count> cga_lighter{2, 3, 3, 3};

/// The 4 x 4 ordered dither that covers this much, to the nearest sixteenth.
Data ordered_dither(int per_cent) {
    // The ranks 0 to 15 are the order in which cells fill up, so a denser dither keeps the cells
    // of a thinner one.
    constexpr std::array<std::array<int, 4>, 4> order{
        {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
    // Adding 50 rounds to the nearest: 30 per cent gives 530 / 100 = 5. At 100 the result is 16,
    // above the highest rank, and every cell is set.
    const int sixteenths = (per_cent * 16 + 50) / 100;
    Data rows;
    for (const auto& ranks : order) {
        int row = 0;
        for (int x = 0; x < 8; ++x) {
            // Four ranks are used twice to fill a byte. At 25 per cent the limit is 4, so 0, 8, 2,
            // 10 gives 10101010, and the four rows are AA, 00, AA, 00.
            row = row << 1 | (ranks[x % 4] < sixteenths ? 1 : 0);
        }
        rows.push_back(static_cast<u8>(row));
    }
    return rows;
}

/// Reads the mixes on one side of a tone's bar.
struct MixReader {
    const SourceLine& line;
    const Patterns& patterns;
    Depth depth;

    Ink ink(std::string_view word) const {
        if (word == "-") {
            return {Ink::Kind::clear};
        }
        if (word == "dark" || word == "light") {
            return {word == "dark" ? Ink::Kind::dark : Ink::Kind::light};
        }
        if (depth == Depth::sixteen_colours) {
            return {Ink::Kind::colour, static_cast<u8>(line.integer(word, 0, last_colour))};
        }
        const std::size_t colour = cga_letters.find(word);
        // find also accepts a run of neighbouring letters, and an empty word at position 0, hence
        // the check on the length.
        if (word.size() != 1 || colour == std::string_view::npos) {
            line.fail(std::string(word) + " is not one of the CGA's k, c, m and w");
        }
        return {Ink::Kind::colour, static_cast<u8>(colour)};
    }

    Data pattern(std::string_view word) const {
        const auto named = patterns.find(word);
        // A declared name goes before a number, so a pattern called 50 would take the place of the
        // even dither.
        return named != patterns.end() ? named->second : ordered_dither(line.integer(word, 0, 100));
    }

    // Reads `a`, `a+b` or `a+b:pattern`, where the pattern's set bits show the second ink.
    // `7+8:25` puts 8 on a quarter of the pixels, and `7+8` on half. A lone ink stands in both
    // places, so it shows whatever the bits are.
    Mix mix(std::string_view word) const {
        const std::size_t plus = word.find('+');
        if (plus == std::string_view::npos) {
            return {ink(word), ink(word), ordered_dither(0)};
        }
        const std::size_t colon = word.find(':', plus);
        // Without a colon the length computed from npos is huge, and substr stops at the end of
        // the word.
        return {ink(word.substr(0, plus)), ink(word.substr(plus + 1, colon - plus - 1)),
                colon == std::string_view::npos ? ordered_dither(50)
                                                : pattern(word.substr(colon + 1))};
    }

    std::vector<Mix> mixes(Words words) const {
        std::vector<Mix> result;
        for (const std::string_view word : words) {
            const std::size_t arrow = word.find('>');
            if (arrow == std::string_view::npos) {
                result.push_back(mix(word));
                continue;
            }
            // An arrow becomes five bands: the first ink, three dithers with more and more of the
            // second, and the second ink. `a>b b>c` therefore makes nine.
            const Ink from = ink(word.substr(0, arrow));
            const Ink to = ink(word.substr(arrow + 1));
            // In `a>b b>c`, b is one band and not two.
            if (const Mix plain{from, from, ordered_dither(0)};
                result.empty() || result.back() != plain) {
                result.push_back(plain);
            }
            for (const int per_cent : {25, 50, 75}) {
                result.push_back({from, to, ordered_dither(per_cent)});
            }
            result.push_back({to, to, ordered_dither(0)});
        }
        if (result.empty()) {
            line.fail("a tone needs a mix before its bar and one after it");
        }
        return result;
    }
};

Gradient read_gradient(const SourceLine& line, Words words) {
    if (words.size() != 5) {
        line.fail(words[0] + " takes four numbers");
    }
    const auto number = [&](int index) {
        return line.integer(words[index], -furthest_coordinate, furthest_coordinate);
    };
    // After "around" the numbers are a centre and two radii, after "along" a start and an end
    // point. Gradient::band_at divides by the radii or by the squared length, so neither may come
    // to zero.
    const Gradient gradient{words[0] == "around", {number(1), number(2)}, {number(3), number(4)}};
    if (gradient.radial ? gradient.reach.x <= 0 || gradient.reach.y <= 0
                        : gradient.reach == gradient.origin) {
        line.fail("the gradient has no extent");
    }
    return gradient;
}

Tone read_tone(const SourceLine& line, Words words, const Patterns& patterns) {
    const auto bar = std::find(words.begin() + 1, words.end(), "|");
    if (bar == words.end()) {
        line.fail("the bar and the CGA's mix are missing");
    }
    // Without a gradient this gives the bar itself, so the mixes for sixteen colours end there
    // either way.
    const auto course = std::find_if(words.begin() + 1, bar, [](const std::string& word) {
        return word == "along" || word == "around";
    });
    Tone tone;
    tone.name = words[0];
    // ink_at picks a list by number_of(depth), so the order here must go with it. Both lists share
    // one gradient but may differ in their number of bands.
    tone.mixes = {
        MixReader{line, patterns, Depth::sixteen_colours}.mixes({words.begin() + 1, course}),
        MixReader{line, patterns, Depth::cga}.mixes({bar + 1, words.end()})};
    if (course != bar) {
        tone.gradient = read_gradient(line, {course, bar});
    } else if (tone.mixes[0].size() > 1 || tone.mixes[1].size() > 1) {
        line.fail("several mixes need 'along' or 'around'");
    }
    return tone;
}

void read_colour(const SourceLine& line, Words words, Tones& tones) {
    // Four words and then pairs make an even count: `6 42 21 0 ega 6` has six.
    if (words.size() < 4 || words.size() % 2 != 0) {
        line.fail("expected a number, three components, and words with a number each");
    }
    const auto number = [&](std::size_t index, int most) {
        return static_cast<u8>(line.integer(words[index], 0, most));
    };
    const u8 colour = number(0, last_colour);
    tones.palette[colour] = {number(1, brightest_component), number(2, brightest_component),
                             number(3, brightest_component)};
    for (std::size_t index = 4; index < words.size(); index += 2) {
        const u8 value = number(index + 1, last_colour);
        if (words[index] == "ega") {
            tones.ega[colour] = value;
        } else if (words[index] == "darker") {
            tones.darker[colour] = value;
        } else if (words[index] == "lighter") {
            tones.lighter[colour] = value;
        } else {
            line.fail("expected ega, darker or lighter, not " + words[index]);
        }
    }
}

// Rows are hexadecimal without 0x, and the highest bit is the leftmost pixel: 81 sets both ends.
// read_tones has already asked for three words, so there is at least one row, which Tone::ink_at
// needs for its remainder.
Data read_pattern(const SourceLine& line, Words rows) {
    Data pattern;
    for (const std::string& row : rows) {
        pattern.push_back(static_cast<u8>(line.integer("0x" + row, 0, 0xFF)));
    }
    return pattern;
}

void add_tone(const SourceLine& line, Tone tone, Tones& tones) {
    if (tones.find(tone.name)) {
        line.fail("there is already a tone " + tone.name);
    }
    if (tones.list.size() == most_tones) {
        line.fail("too many tones");
    }
    tones.list.push_back(std::move(tone));
}

} // namespace

int Gradient::band_at(Point pixel, int bands) const {
    const Point offset = pixel - origin;
    i64 band = 0;
    if (radial) {
        // Each offset is multiplied by the other radius, which keeps the ellipse in whole numbers
        // up to the root. With radii 40 and 20 and 4 bands, a pixel 30 to the right gives 2400 /
        // 800 = band 3, and one 10 below gives 1600 / 800 = band 2.
        const i64 across = i64{offset.x} * reach.y * bands;
        const i64 down = i64{offset.y} * reach.x * bands;
        const auto distance = std::sqrt(static_cast<double>(across * across + down * down));
        band = static_cast<i64>(distance) / (reach.x * reach.y);
    } else {
        const Point way = reach - origin;
        // Projects the pixel onto the line from start to end. From 0, 0 to 0, 200 with 5 bands, y
        // 90 gives 18000 * 5 / 40000 = band 2, whatever x is.
        band = i64{offset.x * way.x + offset.y * way.y} * bands / (way.x * way.x + way.y * way.y);
    }
    // Pixels before the start take the first band, and those at or past the end take the last.
    return static_cast<int>(std::clamp<i64>(band, 0, bands - 1));
}

bool Tone::is_glaze() const {
    const auto lets_through = [](const Mix& mix) {
        return mix.first.kind != Ink::Kind::colour || mix.second.kind != Ink::Kind::colour;
    };
    // One ink that lets the colour beneath through, at either depth, makes the tone a glaze at
    // both, because a Drawing writes its colour codes once for both depths.
    return std::ranges::any_of(mixes[0], lets_through) ||
           std::ranges::any_of(mixes[1], lets_through);
}

Ink Tone::ink_at(Point pixel, Depth depth) const {
    const std::vector<Mix>& bands = mixes[number_of(depth)];
    const Mix& mix = bands[gradient.band_at(pixel, static_cast<int>(bands.size()))];
    // Patterns repeat from the drawing's own corner and not from the shape's, so neighbouring
    // shapes with the same pattern join without a seam. At x 10 the bit tested is 0x80 >> 2, the
    // third from the left.
    const u8 row = mix.pattern[pixel.y % mix.pattern.size()];
    return (row & (0x80 >> pixel.x % 8)) != 0 ? mix.second : mix.first;
}

std::optional<std::size_t> Tones::find(std::string_view name) const {
    const auto found = std::ranges::find(list, name, &Tone::name);
    if (found == list.end()) {
        return std::nullopt;
    }
    return found - list.begin();
}

u8 Tones::paint(std::size_t tone, Point pixel, Depth depth, u8 beneath) const {
    const Ink ink = list[tone].ink_at(pixel, depth);
    const auto stepped = [beneath](Bytes steps) {
        // A colour past the end of the table, as a view's background can be at CGA depth, stays as
        // it is.
        return beneath < steps.size() ? steps[beneath] : beneath;
    };
    switch (ink.kind) {
    case Ink::Kind::colour:
        return ink.colour;
    case Ink::Kind::dark:
        return depth == Depth::cga ? stepped(cga_darker) : stepped(darker);
    case Ink::Kind::light:
        return depth == Depth::cga ? stepped(cga_lighter) : stepped(lighter);
    case Ink::Kind::clear:
        break;
    }
    return beneath;
}

Tones read_tones(const SourceText& source) {
    Tones tones;
    // Each colour starts out as its own EGA, darker and lighter colour, so dark and light inks
    // change nothing until a colour line says otherwise. ega must be filled before it is copied.
    std::iota(tones.ega.begin(), tones.ega.end(), u8{0});
    tones.darker = tones.lighter = tones.ega;
    Patterns patterns;
    for (const SourceLine& line : source.lines()) {
        const std::vector<std::string> words = line.words();
        if (words.size() < 3) {
            line.fail("the line is incomplete");
        }
        // A view into `words`, which lasts for this line only; what is kept from it has to be
        // copied.
        const Words rest = Words(words).subspan(1);
        if (words[0] == "colour") {
            read_colour(line, rest, tones);
        } else if (words[0] == "pattern") {
            // Declaring a name again replaces the pattern for the tones below; those above keep
            // the rows they were read with.
            patterns[rest[0]] = read_pattern(line, rest.subspan(1));
        } else if (words[0] == "tone") {
            add_tone(line, read_tone(line, rest, patterns), tones);
        } else {
            line.fail("expected colour, pattern or tone");
        }
    }
    return tones;
}

} // namespace brackmoor::datac
