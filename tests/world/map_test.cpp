/*
 * Checks the city map and what is worked out from it: loading and storing, scans for cells, the
 * owners of buildings, road blocks, the view that follows a mobile, and the random numbers that
 * pick cells. Most tests draw a few cells with the fixture's letters, call one function and
 * compare the cell or flags that come back. Road blocks change both the map and the mobiles that
 * serve as barriers, so those tests clear them before they start.
 */
#include "support/world_fixture.h"
#include "world/buildings.h"
#include "world/road_blocks.h"

#include <bitset>

namespace brackmoor {
namespace {

using Map = WorldTest;

TEST_F(Map, FileHoldsATileAndThreeFlagBytesACell) {
    std::array<u8, map_file_size> file{};
    // Cells are stored row by row, four bytes each, so a row of 120 takes 480 and cell {3, 2}
    // starts at 2 * 480 + 3 * 4 = 972. The last byte of the file belongs to {119, 119}.
    std::ranges::copy(std::array<u8, 4>{200, 0x80, 0x43, 0x40}, &file[2 * 480 + 3 * 4]);
    file.back() = 0x80;
    load_map(world.map, file);

    using enum CellFlag;
    EXPECT_EQ(world.map.tile({3, 2}), 200);
    EXPECT_EQ((world.map[{3, 2}]), CellFlags(bit0, bit1, bit2, junc, pcar));
    EXPECT_EQ(lane_direction(world.map[{3, 2}]), Heading::west);
    EXPECT_EQ((world.map[{119, 119}]), CellFlags(park_check));
    EXPECT_TRUE(store_map(world.map) == file);
}

TEST_F(Map, ACellOffTheMapIsReportedAndReplaced) {
    EXPECT_EQ(Calc_Map_Ptr(events, {119, 119}, map_cursor), (Cell{119, 119}));
    for (const Cell cell : {Cell{120, 0}, Cell{0, 120}, Cell{-1, 5}}) {
        EXPECT_EQ(Calc_Map_Ptr(events, cell, map_cursor), Cell{});
    }
    EXPECT_EQ(events.faults.size(), 3);
}

TEST_F(Map, ScansWrapAndGiveUp) {
    draw({1, 10}, {".m>"});
    // The only cells drawn are in row 10, above the start, so the scan has to pass the end of the
    // map and go on from the top.
    EXPECT_EQ(find_standing_room(world.map, {50, 50}), (Cell{2, 10}));
    EXPECT_EQ(find_free_road(world.map, {50, 50}), (Cell{3, 10}));
    EXPECT_EQ(find_hiding_place(world.map, {0, 10}), (Cell{2, 10}));
    // One row further back the same hiding place is out of reach: this scan gives up.
    EXPECT_EQ(find_hiding_place(world.map, {0, 9}), std::nullopt);
    EXPECT_FALSE(is_map_playable(world.map));
    draw({60, 3}, {"m"});
    EXPECT_TRUE(is_map_playable(world.map));
}

TEST(Buildings, OwnTheirBlockAndWidelyTheRoadsEastAndSouth) {
    EXPECT_EQ(find_building({6, 5}), BuildingId(0));
    EXPECT_EQ(find_building({93, 23}), BuildingId(102));
    EXPECT_EQ(find_building({119, 119}), BuildingId(141));
    EXPECT_EQ(find_building({7, 5}), std::nullopt);
    EXPECT_EQ(find_building_wide({10, 9}), BuildingId(0));
    EXPECT_EQ(get_building_door(BuildingId(0)), (Cell{3, 6}));
    EXPECT_EQ(get_building_door(BuildingId(16)), (Cell{16, 9}));
    for (int number = 0; number < map_cell_count; ++number) {
        const Cell cell = nth_cell(number);
        const auto wide = find_building_wide(cell);
        ASSERT_TRUE(wide) << cell;
        // A cell without a narrow owner falls back on the wide one and passes, so this compares
        // only where both have an answer.
        ASSERT_EQ(find_building(cell).value_or(*wide), *wide) << cell;
    }
}

using RoadBlocks = WorldTest;

TEST_F(RoadBlocks, CloseACellAndGiveItBackAsItWas) {
    clear_road_blocks(world);
    draw({5, 5}, {"^>."});
    const CityMap open = world.map;
    for (int nth = 0; nth < 3; ++nth) {
        const Cell cell{5 + nth, 5};
        ASSERT_TRUE(toggle_road_block(world, cell));
        EXPECT_EQ(world[road_block_table[nth]].frame, Sprite::road_block + nth);
        EXPECT_TRUE(world.map[cell].has(CellFlag::car));
        EXPECT_FALSE(world.map[cell].has(CellFlag::walk));
    }
    // One block is lifted by a second toggle and the other two by clearing; either way the cell
    // must get back the flags it had.
    EXPECT_TRUE(toggle_road_block(world, {5, 5}));
    clear_road_blocks(world);
    EXPECT_TRUE(world.map == open);
}

TEST_F(RoadBlocks, NeedAFreeCellAndASpareBarrier) {
    clear_road_blocks(world);
    constexpr Cell spot{0, 3};
    EXPECT_FALSE(toggle_road_block(world, spot));
    for (const CellFlag taken : {CellFlag::pcar, CellFlag::hide, CellFlag::car, CellFlag::bod}) {
        world.map[spot] = {CellFlag::bit0, taken};
        EXPECT_FALSE(toggle_road_block(world, spot));
    }
    // A vehicle may stand on a cell without its bit: just out of a kerb space, or after a siren
    // pass.
    world.map[spot] = {CellFlag::bit0};
    for (const MobileId vehicle : {civilian_cars[249], police_cars[0], rookie_cars[4], swat_van}) {
        world[vehicle].position = spot;
        EXPECT_FALSE(toggle_road_block(world, spot)) << vehicle.index;
        world[vehicle].position = {};
    }
    world[pedestrians[0]].position = spot;
    EXPECT_TRUE(toggle_road_block(world, spot)) << "a walker is seen by his Bod bit alone";
    // Lifting the block again returns its barrier, so the count below starts with all of them
    // spare.
    EXPECT_TRUE(toggle_road_block(world, spot));

    draw({0, 1}, {"................."});
    for (int x = 0; x <= road_block_table.count; ++x) {
        EXPECT_EQ(toggle_road_block(world, {x, 1}), x < road_block_table.count);
    }
}

using View = WorldTest;

TEST_F(View, FollowsAMobileButStaysOnTheMap) {
    enable_map_view(world);
    world.map_view.follow_enabled = true;
    Mobile& followed = world[world.map_view.followed_mobile];
    // Away from the edges the origin lies 10 columns left of the mobile and 3 rows above it. {115,
    // 119} would give {105, 116}, but the origin is held at {100, 113}.
    const std::pair<Cell, Cell> origins[] = {
        {{50, 50}, {40, 47}}, {{3, 1}, {0, 0}}, {{115, 119}, {100, 113}}};
    for (const auto& [position, origin] : origins) {
        followed.position = position;
        centre_view_on_followed(world);
        EXPECT_EQ(world.map_view.origin, origin);
        EXPECT_TRUE(test_mobile_in_view(world.map_view, followed));
    }

    set_map_view_size(world, ViewSize::narrow);
    centre_view_on_followed(world);
    scroll_view(world, Heading::north);
    enable_map_view(world);
    centre_view_on_followed(world);
    // After the resize and the scroll, neither enabling the view nor centring it brings the mobile
    // back into sight.
    EXPECT_EQ(world.map_view.origin, (Cell{100, 112}));
    EXPECT_FALSE(test_mobile_in_view(world.map_view, followed));
}

using Random = WorldTest;

TEST_F(Random, RunsThroughEveryValue) {
    for (const int expected : {0x3619, 0x8896, 0x1107, 0xF13C, 0x9245}) {
        EXPECT_EQ(get_random(world), expected);
    }
    std::bitset<0x10000> seen;
    for (std::size_t draw = 0; draw < seen.size(); ++draw) {
        seen.set(get_random(world));
    }
    // There are exactly as many draws as there are values, so a single repeat would leave a gap:
    // the generator visits all 65,536 before it starts again.
    EXPECT_TRUE(seen.all());
}

TEST_F(Random, DrawsOutsideASquareAreHalved) {
    // The low byte gives x and the high byte y, cut to the bits the square needs. 0xFD is 125 in
    // seven bits, past 119, and is halved to 62; 0xF7 is 119 and stays. For a zone of 24, five
    // bits of 0x37 give 23, and 0x38 gives 24, which becomes 12.
    load_dice([](u16 word) { return word == 0xF7FD; });
    EXPECT_EQ(pick_cell_in_square(world, map_size), (Cell{62, 119}));
    load_dice([](u16 word) { return word == 0x3837; });
    EXPECT_EQ(pick_cell_in_square(world, zone_size), (Cell{23, 12}));
}

} // namespace
} // namespace brackmoor
