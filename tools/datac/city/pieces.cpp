/*
 * Reads city/pieces.txt and cuts the pieces that the city is built of out of painted sheets. Lines
 * work in order: a tint or pattern can be used only after its own line, and a piece is cut from
 * the sheet named last. Options gather in a Treatment, which a sheet passes on to its pieces;
 * make_block then turns each tile of drawn pixels into a layer of colours, one for CGA and one for
 * what hides walkers. Afterwards pieces are looked up by name, stretched to a size block by block,
 * and painted over one another.
 */
#include "datac/city/pieces.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace brackmoor::datac {
namespace {

constexpr std::string_view colour_digits = "0123456789ABCDEF";
// Compared with the colour as drawn, so a pixel of colour 0 stays clear whatever the options make
// of that colour.
constexpr u8 transparent = 0;
constexpr std::string_view front_option = "front=";
constexpr Extent largest_sheet{20, 40};

/// What the lines so far have given a name.
struct Names {
    std::map<std::string, Tint, std::less<>> tints;
    std::map<std::string, Pattern, std::less<>> patterns;
};

/// What the options of a sheet, and then those of one of its pieces, make of the sheet's pixels.
struct Treatment {
    // Starts with each colour standing for itself, so that only the colours named by an option
    // change.
    Treatment() { std::iota(colours.begin(), colours.end(), u8{0}); }

    // Like the two tables below, indexed by the colour drawn on the sheet. Recolourings therefore
    // do not chain: "1>2" with "2>3" turns 1 into 2, not 3.
    std::array<u8, colour_count> colours{};
    std::array<Pattern, colour_count> cga;
    std::array<bool, colour_count> in_front{};
    std::optional<Tint> tint;
};

struct Sheet {
    // No place lies inside an empty extent, so a piece listed before the first sheet is refused by
    // read_place.
    Extent extent{0, 0};
    Image image;
    Treatment treatment;
};

u8 read_colour(const SourceLine& line, char letter, std::string_view alphabet) {
    const std::size_t colour = alphabet.find(letter);
    if (colour == std::string_view::npos) {
        line.fail(std::string("'") + letter + "' is not one of " + std::string(alphabet));
    }
    return static_cast<u8>(colour);
}

/// Rows of letters with slashes between them, such as "kc/ck".
Pattern read_pattern(const SourceLine& line, std::string_view word, std::string_view alphabet) {
    const int width = static_cast<int>(std::min(word.find('/'), word.size()));
    const int height = static_cast<int>(std::ranges::count(word, '/')) + 1;
    // "kc/ck" has width 2 and height 2, and 5 + 1 = 3 * 2. Uneven rows can still add up, as in
    // "kc/ckk/c", but then a slash falls where a letter should be and read_colour refuses it.
    if (width == 0 || std::ssize(word) + 1 != (width + 1) * height) {
        line.fail("the rows of the pattern '" + std::string(word) + "' must be equally long");
    }
    return {make_image(width, height, [&](int x, int y) {
        return read_colour(line, word[y * (width + 1) + x], alphabet);
    })};
}

void read_option(const SourceLine& line, std::string_view word, const Names& names,
                 Treatment& treatment) {
    if (word.starts_with(front_option)) {
        for (const char letter : word.substr(front_option.size())) {
            treatment.in_front[read_colour(line, letter, colour_digits)] = true;
        }
    } else if (const auto tint = names.tints.find(word); tint != names.tints.end()) {
        treatment.tint = tint->second;
    } else if (word.size() == 3 && word[1] == '>') {
        treatment.colours[read_colour(line, word[0], colour_digits)] =
            read_colour(line, word[2], colour_digits);
    } else if (word.size() > 2 && word[1] == '=') {
        const auto named = names.patterns.find(word.substr(2));
        treatment.cga[read_colour(line, word[0], colour_digits)] =
            named != names.patterns.end() ? named->second
                                          : read_pattern(line, word.substr(2), cga_letters);
    } else {
        line.fail("unknown option '" + std::string(word) + "'");
    }
}

Block make_block(const Image& drawn, const Treatment& treatment) {
    const auto layer = [&](auto value_of) {
        return make_image(tile_size, tile_size, [&](int x, int y) {
            // Here x and y count from the tile's own corner, so tiles drawn alike give equal
            // blocks wherever they lie on the sheet.
            const u8 colour = drawn.at(x, y);
            return colour == transparent ? Block::clear : static_cast<u8>(value_of(colour, x, y));
        });
    };
    return {
        .colours = layer([&](u8 colour, int, int) { return treatment.colours[colour]; }),
        .cga = layer([&](u8 colour, int x, int y) { return treatment.cga[colour].at(x, y); }),
        .mask = layer([&](u8 colour, int, int) { return treatment.in_front[colour]; }),
    };
}

Piece cut_piece(const Sheet& sheet, Point place, Extent extent, const Treatment& treatment) {
    const Image drawn = sheet.image.cropped({place.x * tile_size, place.y * tile_size,
                                             extent.columns * tile_size, extent.rows * tile_size});
    Piece piece{extent, {}, treatment.tint};
    // The blocks are kept in the order of the cells, and block_at needs that to be row by row from
    // the top left.
    for (const Image& cell : drawn.cells(tile_size, tile_size)) {
        piece.blocks.push_back(make_block(cell, treatment));
    }
    return piece;
}

/// Which of a piece's `drawn` columns (or rows) shows at `index` of `stretched`.
int stretched_index(int index, int stretched, int drawn) {
    // The first and last pieces drawn stay at the ends and those between repeat: 4 drawn over 7
    // gives 0, 1, 2, 1, 2, 1, 3.
    if (index == 0 || drawn == 1) {
        return 0;
    }
    // With two drawn there is no middle, and the remainder below would divide by zero.
    if (drawn == 2 || index == stretched - 1) {
        return drawn - 1;
    }
    return 1 + (index - 1) % (drawn - 2);
}

std::pair<std::string_view, std::string_view> split(const SourceLine& line, std::string_view word,
                                                    char separator) {
    // Only the first separator counts: "1,2,3" splits into "1" and "2,3", and the second half is
    // left for the number reader to judge.
    const std::size_t at = word.find(separator);
    if (at == std::string_view::npos) {
        line.fail("expected two numbers with '" + std::string(1, separator) + "' between, not '" +
                  std::string(word) + "'");
    }
    return {word.substr(0, at), word.substr(at + 1)};
}

} // namespace

void Block::paint(const Block& over) {
    colours.overlay(over.colours, {}, clear);
    cga.overlay(over.cga, {}, clear);
    // Only clear pixels let the old mask through. A painted pixel that is not in front puts 0 over
    // a 1, so walkers are no longer hidden there.
    mask.overlay(over.mask, {}, clear);
}

bool Block::covers_walkers() const {
    return std::ranges::count(mask.pixels(), 1) > 0;
}

const Block& Piece::block_at(Point place, Extent stretched) const {
    return blocks[stretched_index(place.y, stretched.rows, extent.rows) * extent.columns +
                  stretched_index(place.x, stretched.columns, extent.columns)];
}

Pieces::Pieces(const Sources& sources) {
    Names names;
    Sheet sheet;
    for (const SourceLine& line : sources.text("city/pieces.txt").lines()) {
        const std::vector<std::string> words = line.words();
        // The code below reads words 0 to 2 without asking again and takes the options from word 3
        // on.
        if (words.size() < 3) {
            line.fail("expected a tint, a pattern, a sheet, or a piece's name, place and size");
        }
        // Works on a copy, so the options of one piece do not reach the next one cut from the same
        // sheet.
        const auto with_options = [&](Treatment treatment) {
            for (const std::string& word : std::span(words).subspan(3)) {
                read_option(line, word, names, treatment);
            }
            return treatment;
        };

        // The number of words counts too: a line of three words that starts with "tint" is read as
        // a piece of that name.
        if (words[0] == "tint" && words.size() == 4) {
            names.tints[words[1]] = {read_pattern(line, words[2], colour_digits),
                                     read_pattern(line, words[3], cga_letters)};
        } else if (words[0] == "pattern" && words.size() == 3) {
            names.patterns[words[1]] = read_pattern(line, words[2], cga_letters);
        } else if (words[0] == "sheet") {
            const Extent extent = read_extent(line, words[2], largest_sheet);
            const ImageRules rules{extent.columns * tile_size, extent.rows * tile_size};
            sheet = {extent, sources.image("city/" + words[1], rules), with_options({})};
        } else if (pieces_.contains(words[0])) {
            line.fail("there already is a piece '" + words[0] + "'");
        } else {
            const Point place = read_place(line, words[1], sheet.extent);
            // What is left to the right of the place and below it: column 18 of a sheet 20 wide
            // leaves room for 2.
            const Extent room{sheet.extent.columns - place.x, sheet.extent.rows - place.y};
            pieces_[words[0]] = cut_piece(sheet, place, read_extent(line, words[2], room),
                                          with_options(sheet.treatment));
        }
    }
}

// The line passed in is the one that asks for the piece, so a wrong name is reported where it is
// used.
const Piece& Pieces::named(const std::string& name, const SourceLine& line) const {
    const auto found = pieces_.find(name);
    if (found == pieces_.end()) {
        line.fail("there is no piece '" + name + "'");
    }
    return found->second;
}

// Places count from 0, so the last one allowed is one less than the extent; sizes, read below, run
// from 1 up to the limit itself.
Point read_place(const SourceLine& line, std::string_view word, Extent within) {
    const auto [x, y] = split(line, word, ',');
    return {line.integer(x, 0, within.columns - 1), line.integer(y, 0, within.rows - 1)};
}

Extent read_extent(const SourceLine& line, std::string_view word, Extent most) {
    const auto [columns, rows] = split(line, word, 'x');
    return {line.integer(columns, 1, most.columns), line.integer(rows, 1, most.rows)};
}

} // namespace brackmoor::datac
