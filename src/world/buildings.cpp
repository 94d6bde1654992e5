/*
 * Answers which building a cell belongs to, and which road cell serves a building, from tables
 * worked out at compile time. The second table is derived from the first by stretching each
 * rectangle over the neighbouring roads. A building's id is its position in the table, so moving,
 * adding or removing an entry renumbers those after it.
 */
#include "world/buildings.h"

#include <algorithm>
#include <initializer_list>

namespace brackmoor {
namespace {

// Each column of buildings starts this many cells east of the end of the one before it: the first
// covers x 0 to 6, and the next starts at 11.
constexpr int avenue_width = 4;

struct Rows {
    int top;
    int height;
};

constexpr auto building_regions = [] {
    std::array<BuildingRegion, BuildingId::count> regions{};
    std::size_t count = 0;
    // Buildings must be listed from north to south, as the wide table takes a smaller y to mean
    // that a new column has begun. One building too many makes at() fail, which stops the
    // compilation.
    const auto add_column = [&](int left, int width, std::initializer_list<Rows> buildings) {
        for (const Rows rows : buildings) {
            regions.at(count++) = {{left, rows.top}, width, rows.height};
        }
    };
    // clang-format off
    add_column(0, 7, {{0, 6}, {10, 6}, {18, 7}, {27, 6}, {37, 6}, {45, 7}, {54, 5}, {61, 5},
                      {68, 6}, {76, 5}, {83, 6}, {91, 6}, {99, 6}, {107, 6}, {115, 5}});
    add_column(11, 10, {{0, 6}, {10, 6}, {18, 7}, {27, 6}, {37, 6}, {45, 7}, {54, 5}, {61, 5},
                        {68, 6}, {76, 5}, {83, 6}, {91, 6}, {99, 7}, {107, 6}, {115, 5}});
    add_column(25, 8, {{0, 6}, {10, 6}, {18, 7}, {27, 6}, {37, 6}, {45, 7}, {54, 5}, {61, 5},
                       {68, 6}, {76, 5}, {83, 6}, {91, 7}, {99, 6}, {107, 6}, {114, 6}});
    add_column(37, 10, {{0, 6}, {10, 6}, {18, 7}, {27, 6}, {37, 6}, {45, 7}, {54, 5}, {61, 5},
                        {68, 6}, {76, 5}, {83, 6}, {91, 6}, {99, 6}, {107, 6}, {115, 5}});
    add_column(51, 8, {{0, 6}, {10, 6}, {18, 7}, {27, 6}, {37, 6}, {45, 7}, {54, 5}, {61, 5},
                       {68, 6}, {76, 5}, {83, 6}, {91, 6}, {99, 6}, {107, 13}});
    add_column(63, 8, {{0, 6}, {10, 6}, {18, 7}, {27, 6}, {37, 6}, {45, 7}, {54, 5}, {61, 5},
                       {68, 6}, {76, 5}, {83, 6}, {91, 6}, {99, 6}, {107, 5}, {114, 6}});
    add_column(75, 8, {{0, 6}, {10, 15}, {27, 6}, {35, 8}, {45, 7}, {54, 5}, {61, 5},
                       {68, 6}, {76, 13}, {91, 14}, {107, 13}});
    add_column(87, 8, {{0, 6}, {8, 9}, {19, 6}, {27, 6}, {35, 8}, {45, 7}, {54, 5}, {61, 5},
                       {68, 6}, {76, 13}, {91, 14}, {107, 13}});
    add_column(99, 8, {{0, 6}, {8, 9}, {19, 6}, {27, 6}, {35, 8}, {45, 7}, {54, 5}, {61, 5},
                       {68, 6}, {76, 5}, {83, 6}, {91, 6}, {99, 6}, {107, 5}, {114, 6}});
    add_column(111, 9, {{0, 6}, {10, 6}, {18, 7}, {27, 6}, {37, 6}, {45, 7}, {54, 5}, {61, 5},
                        {68, 6}, {76, 5}, {83, 6}, {91, 6}, {99, 6}, {107, 6}, {115, 5}});
    // clang-format on
    return regions;
}();
// The table is filled from the front, so a last entry without a width means that too few buildings
// were listed.
static_assert(building_regions.back().width != 0, "a building is missing");

/// Each region with the avenue east of it and the street down to the next building of its column.
constexpr auto wide_regions = [] {
    auto regions = building_regions;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // In the easternmost column this reaches past the map, to x 123, which does no harm to
        // cells on the map.
        regions[i].width += avenue_width;
        // The first building has its top at 0 and the next at 10, so its height grows from 6 to
        // 10. The last of a column keeps its height, as it already ends at the map's southern
        // edge.
        if (i + 1 < regions.size() && regions[i + 1].corner.y > regions[i].corner.y) {
            regions[i].height = regions[i + 1].corner.y - regions[i].corner.y;
        }
    }
    return regions;
}();

// The rectangles of a table do not overlap, so the first match is the only one.
std::optional<BuildingId> find_in(const decltype(building_regions)& regions, Cell cell) {
    for (const BuildingId building : all<BuildingId>) {
        if (regions[building.index].contains(cell)) {
            return building;
        }
    }
    return std::nullopt;
}

} // namespace

const BuildingRegion& get_building_region(BuildingId building) {
    return building_regions[building.index];
}

std::optional<BuildingId> find_building(Cell cell) {
    return find_in(building_regions, cell);
}

// The wide rectangles cover the whole map between them, so a cell on the map always has an owner.
std::optional<BuildingId> find_building_wide(Cell cell) {
    return find_in(wide_regions, cell);
}

Cell get_building_door(BuildingId building) {
    const auto& [corner, width, height] = get_building_region(building);
    // The building at (11, 10), 10 wide, has its door at (16, 9). With its corner at (0, 0), 7
    // wide and 6 high, it is (3, 6), the first row south of it.
    return {corner.x + width / 2, corner.y == 0 ? height : corner.y - 1};
}

Cell off_the_edge(Cell corner) {
    // (0, 0) becomes (1, 1), while coordinates from 1 to 118 stay as they are.
    return {std::clamp(corner.x, 1, map_size - 2), std::clamp(corner.y, 1, map_size - 2)};
}

} // namespace brackmoor
