// The city map: for every cell a picture block, and flags that say what the cell is and what stands
// on it. There is no other model of the city.
#pragma once

#include "base/flags.h"
#include "world/cell.h"
#include "world/ids.h"

#include <array>
#include <optional>

namespace brackmoor {

class Events;

/// In the order of the map file's three flag bytes, lowest bit first.
enum class CellFlag : u32 {
    crim = 1U << 0,        ///< unused
    hide = 1U << 1,        ///< under a roof or a bridge
    mask = 1U << 2,        ///< partly covered, by a tree or an awning
    pspc = 1U << 3,        ///< parking space
    cent = 1U << 4,        ///< car-park entrance
    car = 1U << 5,         ///< a vehicle or a road block stands here
    bod = 1U << 6,         ///< a person stands here
    bit0 = 1U << 7,        ///< road
    bit1 = 1U << 8,        ///< low bit of the lane's `Heading`
    bit2 = 1U << 9,        ///< its high bit
    walk = 1U << 10,       ///< walkable
    deca = 1U << 11,       ///< walkers choose a new direction here
    tcrs = 1U << 12,       ///< a crossing: no vehicle starts, ends or parks here
    drnk = 1U << 13,       ///< outside a bar
    junc = 1U << 14,       ///< stop line
    jexi = 1U << 15,       ///< junction exit
    tl0 = 1U << 16,        ///< low bit of the `LightCode`
    tl1 = 1U << 17,        ///< its high bit
    rblk = 1U << 18,       ///< a road block stands here
    rlx = 1U << 19,        ///< approach to a level crossing
    tali = 1U << 20,       ///< railway platform
    otrn = 1U << 21,       ///< unused
    pcar = 1U << 22,       ///< a vehicle is parked at the kerb
    park_check = 1U << 23, ///< no support unit may get out west of this cell
};

using CellFlags = Flags<CellFlag>;

inline constexpr int cell_flag_count = 24;

enum class LightCode : u8 { none, stop, amber, go };

constexpr bool is_road(CellFlags cell) {
    return cell.has(CellFlag::bit0);
}

constexpr bool is_pavement(CellFlags cell) {
    return cell.has(CellFlag::walk) && !is_road(cell);
}

/// Where criminals lie in wait.
constexpr bool is_hiding_place(CellFlags cell) {
    return is_pavement(cell) && cell.has(CellFlag::mask);
}

/// Where a vehicle may be put down or sent.
constexpr bool is_free_road(CellFlags cell) {
    using enum CellFlag;
    return is_road(cell) && !cell.has_any({bod, car, pspc, tcrs, jexi, pcar});
}

constexpr Heading lane_direction(CellFlags cell) {
    return static_cast<Heading>(int{cell.has(CellFlag::bit1)} + 2 * int{cell.has(CellFlag::bit2)});
}

/// The flags of a road cell whose lane runs in `direction`.
constexpr CellFlags lane(Heading direction) {
    CellFlags cell = CellFlag::bit0;
    cell.assign(CellFlag::bit1, (number_of(direction) & 1) != 0);
    cell.assign(CellFlag::bit2, (number_of(direction) & 2) != 0);
    return cell;
}

constexpr LightCode light_code(CellFlags cell) {
    return static_cast<LightCode>(int{cell.has(CellFlag::tl0)} + 2 * int{cell.has(CellFlag::tl1)});
}

constexpr void set_light_code(CellFlags& cell, LightCode code) {
    cell.assign(CellFlag::tl0, (number_of(code) & 1) != 0);
    cell.assign(CellFlag::tl1, (number_of(code) & 2) != 0);
}

inline constexpr int map_cell_count = map_size * map_size;
inline constexpr std::size_t map_file_size = 4 * map_cell_count;

/// Cells are numbered row by row.
constexpr int cell_number(Cell cell) {
    return cell.y * map_size + cell.x;
}

constexpr Cell nth_cell(int number) {
    return {number % map_size, number / map_size};
}

struct CityMap {
    std::array<u8, map_cell_count> tiles{};
    std::array<CellFlags, map_cell_count> flags{};

    /// `cell` must lie on the map.
    constexpr CellFlags& operator[](Cell cell) { return flags[cell_number(cell)]; }
    constexpr CellFlags operator[](Cell cell) const { return flags[cell_number(cell)]; }
    constexpr u8 tile(Cell cell) const { return tiles[cell_number(cell)]; }

    /// For looking at neighbours: beyond the edge there is neither road nor pavement.
    constexpr CellFlags peek(Cell cell) const {
        return is_on_map(cell) ? (*this)[cell] : CellFlags{};
    }

    friend bool operator==(const CityMap&, const CityMap&) = default;
};

/// The map file holds a tile number and three flag bytes for each cell. Cells past the end of a
/// short file are left empty.
void load_map(CityMap& map, Bytes file);
std::array<u8, map_file_size> store_map(const CityMap& map);

/// Admits a cell that comes from outside the rules. One off the map is reported, on behalf of
/// `record`, and replaced by (0, 0).
Cell Calc_Map_Ptr(Events& events, Cell cell, MobileId record, int caller_line = __builtin_LINE());

/// Takes every person, vehicle and road block off the map.
void clear_transient_cell_flags(CityMap& map);

// The scans that turn a random cell into a suitable one. Each gives the first that it meets from
// `start` on, wrapping at the end of the map, and none only if the map has no such cell.

/// A walkable cell at least two cells from the edge.
std::optional<Cell> find_standing_room(const CityMap& map, Cell start);
std::optional<Cell> find_free_road(const CityMap& map, Cell start);
/// After the row of `start`, only the map's eastern half is searched.
std::optional<Cell> find_hiding_place(const CityMap& map, Cell start);

/// True when each of the three scans finds a cell wherever it starts.
bool is_map_playable(const CityMap& map);

} // namespace brackmoor
