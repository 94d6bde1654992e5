// The city's 142 blocks of buildings. Each is a rectangle of cells that takes in its pavement.
#pragma once

#include "world/cell.h"
#include "world/ids.h"
#include "world/text.h"

#include <optional>

namespace brackmoor {

struct BuildingRegion {
    Cell corner; ///< the north-western one
    int width = 0;
    int height = 0;

    constexpr bool contains(Cell cell) const {
        return cell.x >= corner.x && cell.x < corner.x + width && cell.y >= corner.y &&
               cell.y < corner.y + height;
    }
};

const BuildingRegion& get_building_region(BuildingId building);

std::optional<BuildingId> find_building(Cell cell);
/// As `find_building`, but a building also owns the roads east and south of it.
std::optional<BuildingId> find_building_wide(Cell cell);

/// The road cell that vehicles are sent to: north of the building's middle, or south where the map
/// ends in the north.
Cell get_building_door(BuildingId building);

/// The cell that a walker is sent to for a corner, since no pavement lies on the map's very edge.
Cell off_the_edge(Cell corner);

constexpr RadioCode radio_code_of(BuildingId building) {
    return nth_after(RadioCode::first_building, building.index);
}

} // namespace brackmoor
