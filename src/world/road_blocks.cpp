#include "world/road_blocks.h"

#include "world/world.h"

namespace brackmoor {
namespace {

enum BarrierImage : u8 { across_avenue, across_street, on_pavement };

BarrierImage barrier_for(CellFlags cell) {
    if (!is_road(cell)) {
        return on_pavement;
    }
    return is_east_west(lane_direction(cell)) ? across_street : across_avenue;
}

/// A vehicle does not always hold its cell: one just out of a kerb space holds none until it moves,
/// and of two on one cell after a siren pass, the first to leave takes the `Car` bit along. A block
/// under such a vehicle would lose its own bit when the vehicle drove off, and stop nobody.
bool is_vehicle_on(const World& world, Cell cell) {
    for (const MobileId id : all<MobileId>) {
        if (is_road_vehicle(id) && world[id].position == cell) {
            return true;
        }
    }
    return false;
}

bool can_be_blocked(const World& world, Cell where) {
    using enum CellFlag;
    const CellFlags cell = world.map.peek(where);
    return (is_road(cell) || cell.has(walk)) && !cell.has_any({pcar, hide, car, bod}) &&
           !is_vehicle_on(world, where);
}

void place(CityMap& map, Mobile& block, Cell where) {
    CellFlags& cell = map[where];
    block = {};
    block.position = where;
    block.sprite_base = Sprite::road_block;
    show_image(block, barrier_for(cell));
    block.flags.assign(MobileFlag::covers_walkway, cell.has(CellFlag::walk));
    cell.set({CellFlag::car, CellFlag::rblk});
    cell.clear(CellFlag::walk);
}

void lift(CityMap& map, Mobile& block) {
    CellFlags& cell = map[block.position];
    cell.clear({CellFlag::car, CellFlag::rblk});
    if (block.has(MobileFlag::covers_walkway)) {
        cell.set(CellFlag::walk);
    }
    block = {};
    block.flags = MobileFlag::off_map;
}

} // namespace

void clear_road_blocks(World& world) {
    for (const MobileId id : road_block_table) {
        if (!world[id].has(MobileFlag::off_map)) {
            lift(world.map, world[id]);
        }
    }
}

bool toggle_road_block(World& world, Cell cell) {
    const bool is_blocked = world.map.peek(cell).has(CellFlag::rblk);
    if (!is_blocked && !can_be_blocked(world, cell)) {
        return false;
    }
    for (const MobileId id : road_block_table) {
        Mobile& block = world[id];
        const bool is_spare = block.has(MobileFlag::off_map);
        if (is_blocked) {
            if (!is_spare && block.position == cell) {
                lift(world.map, block);
                return true;
            }
        } else if (is_spare) {
            place(world.map, block, cell);
            return true;
        }
    }
    return false;
}

} // namespace brackmoor
