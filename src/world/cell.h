// Places and directions on the city's 120 x 120 grid. Columns run east, rows south.
#pragma once

#include "base/types.h"

#include <array>
#include <optional>

namespace brackmoor {

inline constexpr int map_size = 120;

/// A place on the map, or the offset between two places.
struct Cell {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Cell operator*(Cell offset, int n) { return {offset.x * n, offset.y * n}; }
};

enum class Heading : u8 { north, east, south, west };

inline constexpr std::array<Cell, 4> direction_vectors{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

constexpr Cell step_of(Heading heading) {
    return direction_vectors[number_of(heading)];
}

/// Positive turns are clockwise.
constexpr Heading turned(Heading heading, int quarter_turns) {
    return static_cast<Heading>((number_of(heading) + quarter_turns) & 3);
}

constexpr Heading right_of(Heading heading) {
    return turned(heading, 1);
}

constexpr Heading reverse_of(Heading heading) {
    return turned(heading, 2);
}

constexpr Heading left_of(Heading heading) {
    return turned(heading, 3);
}

constexpr bool is_east_west(Heading heading) {
    return heading == Heading::east || heading == Heading::west;
}

constexpr bool is_on_map(Cell cell) {
    return cell.x >= 0 && cell.x < map_size && cell.y >= 0 && cell.y < map_size;
}

/// Roads leave the map at one edge and come back at the other. `cell` lies less than a map away.
constexpr Cell wrapped(Cell cell) {
    return {(cell.x + map_size) % map_size, (cell.y + map_size) % map_size};
}

/// The map does not wrap here: a cell at the edge has no neighbour beyond it.
constexpr std::optional<Cell> get_neighbour_cell(Cell cell, Heading heading) {
    const Cell neighbour = cell + step_of(heading);
    return is_on_map(neighbour) ? std::optional(neighbour) : std::nullopt;
}

constexpr int calc_map_distance_sq(Cell a, Cell b) {
    const Cell offset = a - b;
    return offset.x * offset.x + offset.y * offset.y;
}

/// True when `a` and `b` are at most `reach.x` columns and `reach.y` rows apart.
constexpr bool is_within(Cell a, Cell b, Cell reach) {
    const Cell offset = a - b;
    return offset.x >= -reach.x && offset.x <= reach.x && offset.y >= -reach.y &&
           offset.y <= reach.y;
}

/// Where officers start and rest, and where prisoners are handed in.
inline constexpr Cell precinct_door{42, 71};
/// Where the healed and the newcomers step into the city.
inline constexpr Cell respawn_cell{55, 27};

} // namespace brackmoor
