/*
 * Builds the city by laying four plans over one another: the ground grid, the lots, the traffic
 * grid and the furniture grid. Grids and lots paint through one routine, so a later plan lies on
 * top of an earlier one and the order of reading decides the picture. Grids also set flags, which
 * lots do not. One last flag is worked out from the finished pictures.
 */
#include "datac/city/plan.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

namespace brackmoor::datac {
namespace {

struct FlagWord {
    std::string_view word;
    CellFlags flags;
};

// The mask flag has no word here, because `read_city` derives it from the painted picture.
constexpr auto flag_words = std::to_array<FlagWord>({
    {"north", lane(Heading::north)},
    {"east", lane(Heading::east)},
    {"south", lane(Heading::south)},
    {"west", lane(Heading::west)},
    {"walk", CellFlag::walk},
    {"deca", CellFlag::deca},
    {"tcrs", CellFlag::tcrs},
    {"drnk", CellFlag::drnk},
    {"junc", CellFlag::junc},
    {"jexi", CellFlag::jexi},
    {"hide", CellFlag::hide},
    {"pspc", CellFlag::pspc},
    {"cent", CellFlag::cent},
    {"rlx", CellFlag::rlx},
    {"tali", CellFlag::tali},
});

/// What a character of a grid stands for.
struct Key {
    // Null for "-", which gives a cell flags and no paint. Otherwise it points into the `Pieces`
    // that `read_city` holds, which must outlive the legend.
    const Piece* piece = nullptr;
    CellFlags flags;
};

// The index is not checked here, so callers must keep `place` inside the city.
CityCell& cell_at(City& city, Point place) {
    return city[cell_number({place.x, place.y})];
}

// Lays `piece`, stretched to `extent`, over what the cells already show. The whole area must lie
// inside the city: a grid row paints one cell at a time, and `apply_placement` limits the place
// beforehand.
void paint(City& city, const Piece& piece, Point top_left, Extent extent, const SourceLine& line) {
    for (int y = 0; y < extent.rows; ++y) {
        for (int x = 0; x < extent.columns; ++x) {
            CityCell& cell = cell_at(city, top_left + Point{x, y});
            cell.block.paint(piece.block_at({x, y}, extent));
            cell.tint = piece.tint.value_or(cell.tint);
            cell.painter = line;
        }
    }
}

/// "key CHARACTER PIECE FLAG...", with - for no piece.
Key read_key(const SourceLine& line, const Pieces& pieces) {
    const std::vector<std::string> words = line.words();
    // The count also guards `words[2]` and the `subspan(3)` below, which is empty for a key
    // without flags.
    if (words.size() < 3 || words[1].size() != 1) {
        line.fail("expected a character, its piece and its flags");
    }
    Key key;
    if (words[2] != "-") {
        key.piece = &pieces.named(words[2], line);
    }
    for (const std::string& word : std::span(words).subspan(3)) {
        const auto* const flag = std::ranges::find(flag_words, word, &FlagWord::word);
        if (flag == flag_words.end()) {
            line.fail("unknown flag '" + word + "'");
        }
        key.flags.set(flag->flags);
    }
    return key;
}

/// The row's number, then a character for each cell.
void apply_row(City& city, const SourceLine& line, int y, const std::map<char, Key>& legend) {
    const std::vector<std::string> words = line.words();
    // `y` counts the rows read so far, so a row left out, repeated or out of order is refused at
    // its own line. So is a row too many, as no number in the range can equal its `y`.
    if (words.size() != 2 || line.integer(words[0], 0, city_extent.rows - 1) != y ||
        std::ssize(words[1]) != city_extent.columns) {
        line.fail("expected the number " + std::to_string(y) + " and " +
                  std::to_string(city_extent.columns) + " characters");
    }
    for (int x = 0; x < city_extent.columns; ++x) {
        const auto key = legend.find(words[1][x]);
        if (key == legend.end()) {
            line.fail(std::string("'") + words[1][x] + "' in column " + std::to_string(x) +
                      " is not in the legend");
        }
        cell_at(city, {x, y}).flags.set(key->second.flags);
        if (key->second.piece != nullptr) {
            // The empty braces are an extent of one cell, so a piece named in a grid paints a
            // single cell, whatever its own size.
            paint(city, *key->second.piece, {x, y}, {}, line);
        }
    }
}

// Reads keys and rows in one pass, so a key must stand above the first row that uses it. The
// legend is local, and a character may mean something else in the next grid.
void apply_grid(City& city, const SourceText& source, const Pieces& pieces) {
    std::map<char, Key> legend;
    int rows = 0;
    for (const SourceLine& line : source.lines()) {
        if (line.text.starts_with("key ")) {
            const Key key = read_key(line, pieces);
            if (!legend.emplace(line.words()[1].front(), key).second) {
                line.fail("this character already has a meaning");
            }
        } else {
            apply_row(city, line, rows++, legend);
        }
    }
    // Rows too many have already failed in `apply_row`; this catches a grid that ends early.
    if (rows != city_extent.rows) {
        source.fail("the grid has " + std::to_string(rows) + " rows, not " +
                    std::to_string(city_extent.rows));
    }
}

/// "PIECE COLUMN,ROW", and "COLUMNSxROWS" if the piece is to be stretched.
void apply_placement(City& city, const SourceLine& line, Point lot, const Pieces& pieces) {
    const std::vector<std::string> words = line.words();
    if (words.size() != 2 && words.size() != 3) {
        line.fail("expected a piece, its place and perhaps a size");
    }
    const Piece& piece = pieces.named(words[0], line);
    const Extent extent =
        words.size() == 3 ? read_extent(line, words[2], city_extent) : piece.extent;
    // The places that keep the whole piece inside the city, counted from the lot. With the lot at
    // column 10 and a piece 3 wide there are `map_size` - 12 of them; the last is `map_size` - 13,
    // and its right edge falls on column `map_size` - 1. A piece that is too large leaves no place
    // to accept.
    const Extent places{city_extent.columns - lot.x - extent.columns + 1,
                        city_extent.rows - lot.y - extent.rows + 1};
    paint(city, piece, lot + read_place(line, words[1], places), extent, line);
}

/// "lot COLUMN,ROW", then the placements that count from there, with semicolons between them.
void apply_lots(City& city, const SourceText& source, const Pieces& pieces) {
    Point lot;
    for (const SourceLine& line : source.lines()) {
        // The lot stays in force for the lines that follow, until another such line moves it.
        if (const std::vector<std::string> words = line.words();
            words.size() == 2 && words[0] == "lot") {
            lot = read_place(line, words[1], city_extent);
            continue;
        }
        std::istringstream placements(line.text);
        // A copy of the whole line, of which only the text is replaced, so that a complaint or a
        // cell's painter still refers to the line in the source.
        SourceLine placement = line;
        while (std::getline(placements, placement.text, ';')) {
            apply_placement(city, placement, lot, pieces);
        }
    }
}

} // namespace

City read_city(const Sources& sources) {
    const Pieces pieces(sources);
    City city(map_cell_count);
    apply_grid(city, sources.text("city/ground.txt"), pieces);
    apply_lots(city, sources.text("city/lots.txt"), pieces);
    apply_grid(city, sources.text("city/traffic.txt"), pieces);
    apply_grid(city, sources.text("city/furniture.txt"), pieces);

    // This must follow all the painting, since a later piece can change whether a cell's picture
    // covers walkers.
    for (CityCell& cell : city) {
        if (cell.flags.has(CellFlag::walk) && cell.block.covers_walkers()) {
            cell.flags.set(CellFlag::mask);
        }
    }
    return city;
}

} // namespace brackmoor::datac
