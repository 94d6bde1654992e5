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

bool can_be_blocked(CellFlags cell) {
    using enum CellFlag;
    return (is_road(cell) || cell.has(walk)) && !cell.has_any({pcar, hide, car, bod});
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
    const CellFlags flags = world.map.peek(cell);
    for (const MobileId id : road_block_table) {
        Mobile& block = world[id];
        const bool is_spare = block.has(MobileFlag::off_map);
        if (flags.has(CellFlag::rblk)) {
            if (!is_spare && block.position == cell) {
                lift(world.map, block);
                return true;
            }
        } else if (is_spare && can_be_blocked(flags)) {
            place(world.map, block, cell);
            return true;
        }
    }
    return false;
}

} // namespace brackmoor
