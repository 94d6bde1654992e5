/*
 * Converts the map file to cells and back, and searches the cells for places to put people and
 * vehicles. Loading and storing use the same byte order, so a full-length file survives the round
 * trip. The three searches share one scan and differ only in their test, and the playability check
 * runs those same searches from a chosen start.
 */
#include "world/map.h"

#include "world/events.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr std::size_t bytes_per_cell = map_file_size / map_cell_count;
constexpr int first_eastern_column = map_size / 2;

// Numbers wrap past the last cell to 0, so each cell is tested at most once and `start` comes
// first. `start` must lie on the map.
template <typename Test>
std::optional<Cell> scan_from(Cell start, Test is_suitable) {
    for (int passed = 0; passed < map_cell_count; ++passed) {
        const Cell cell = nth_cell((cell_number(start) + passed) % map_cell_count);
        if (is_suitable(cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

} // namespace

void load_map(CityMap& map, Bytes file) {
    map = {};
    // Whole cells only: a file of 10 bytes fills 2 cells and its last 2 bytes are ignored.
    const std::size_t cells = std::min(file.size(), map_file_size) / bytes_per_cell;
    for (std::size_t number = 0; number < cells; ++number) {
        const Bytes cell = file.subspan(number * bytes_per_cell, bytes_per_cell);
        map.tiles[number] = cell[0];
        // The first flag byte is the lowest: bytes 0x80, 0x04, 0x00 set bits 7 and 10, a walkable
        // road cell.
        map.flags[number] = CellFlags::from_bits(cell[1] | cell[2] << 8 | cell[3] << 16);
    }
}

std::array<u8, map_file_size> store_map(const CityMap& map) {
    std::array<u8, map_file_size> file{};
    auto* out = file.begin();
    for (int number = 0; number < map_cell_count; ++number) {
        *out++ = map.tiles[number];
        for (int shift = 0; shift < cell_flag_count; shift += 8) {
            *out++ = static_cast<u8>(map.flags[number].bits() >> shift);
        }
    }
    return file;
}

Cell Calc_Map_Ptr(Events& events, Cell cell, MobileId record, int caller_line) {
    if (is_on_map(cell)) {
        return cell;
    }
    events.report_bad_map_coords(record, caller_line);
    return {0, 0};
}

void clear_transient_cell_flags(CityMap& map) {
    for (CellFlags& cell : map.flags) {
        cell.clear({CellFlag::car, CellFlag::bod, CellFlag::rblk, CellFlag::pcar});
    }
}

std::optional<Cell> find_standing_room(const CityMap& map, Cell start) {
    constexpr Cell margin{2, 2};
    return scan_from(start, [&](Cell cell) {
        return map[cell].has(CellFlag::walk) && is_on_map(cell - margin) &&
               is_on_map(cell + margin);
    });
}

std::optional<Cell> find_free_road(const CityMap& map, Cell start) {
    return scan_from(start, [&](Cell cell) { return is_free_road(map[cell]); });
}

std::optional<Cell> find_hiding_place(const CityMap& map, Cell start) {
    return scan_from(start, [&](Cell cell) {
        // Once the scan wraps, cells of this row west of `start` no longer count as its first row.
        const bool in_first_row = cell.y == start.y && cell.x >= start.x;
        return (in_first_row || cell.x >= first_eastern_column) && is_hiding_place(map[cell]);
    });
}

bool is_map_playable(const CityMap& map) {
    // The hardest start for the hiding place: its first row begins at the eastern half, so no
    // western cell can pass. Any other start accepts these cells and perhaps more.
    constexpr Cell start{first_eastern_column, 0};
    return find_standing_room(map, start) && find_free_road(map, start) &&
           find_hiding_place(map, start);
}

} // namespace brackmoor
