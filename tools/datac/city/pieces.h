// The named pictures from which the city is painted. assets/city/pieces.txt says where each lies on
// its sheet and how it shows in the CGA colours and on the mini-map.
#pragma once

#include "base/sprite.h"
#include "datac/core/sources.h"

#include <map>
#include <optional>

namespace brackmoor::datac {

/// The picture of one map cell.
struct Block {
    /// In a piece, a pixel that leaves what is under it.
    static constexpr u8 clear = 0xFF;

    Image colours{tile_size, tile_size};
    Image cga{tile_size, tile_size};
    /// 1 where the picture stands in front of a walker.
    Image mask{tile_size, tile_size};

    void paint(const Block& over);
    bool covers_walkers() const;
};

/// A small image that repeats in both directions.
struct Pattern {
    Image repeat{1, 1};

    u8 at(int x, int y) const { return repeat.at(x % repeat.width(), y % repeat.height()); }
};

/// How a kind of ground shows on the mini-map.
struct Tint {
    Pattern colours;
    Pattern cga;
};

/// A width and a height in cells.
struct Extent {
    int columns = 1;
    int rows = 1;
};

struct Piece {
    Extent extent;
    /// In reading order.
    std::vector<Block> blocks;
    /// Without one, the mini-map keeps the tint of what lies under the piece.
    std::optional<Tint> tint;

    /// The block at `place` when the piece is stretched to `stretched`. The first cell of a row or
    /// column keeps its place, and so does the last of three or more; the others repeat.
    const Block& block_at(Point place, Extent stretched) const;
};

class Pieces {
public:
    explicit Pieces(const Sources& sources);

    /// Refuses `line` if there is no such piece.
    const Piece& named(const std::string& name, const SourceLine& line) const;

private:
    std::map<std::string, Piece> pieces_;
};

/// Reads "column,row", which must lie inside `within`.
Point read_place(const SourceLine& line, std::string_view word, Extent within);
/// Reads "COLUMNSxROWS", at most `most`.
Extent read_extent(const SourceLine& line, std::string_view word, Extent most);

} // namespace brackmoor::datac
