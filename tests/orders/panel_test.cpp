// The orders panel itself, the mini-map, and the orders that only show or place something.
#include "citizens/challenge.h"
#include "citizens/persons.h"
#include "orders/on_duty.h"
#include "police/officers.h"
#include "support/places.h"
#include "world/names.h"

namespace brackmoor {
namespace {

using enum MenuItem;
using testing::ElementsAre;

constexpr Rect bottom_panel{0, 120, 320, 72};
constexpr Rect portrait_box{160, 120, 32, 32};

class OrdersPanel : public OnDuty {
protected:
    OrdersPanel() { empty_the_roads(); }

    // Leaves him as a shot would, without needing a gunman: the person lies down and the record is
    // no longer available.
    void wound_selected_officer() {
        knock_down_person(officer(), down_when_shot);
        record().available = false;
    }
};

TEST_F(OrdersPanel, AnswersOnlyWithinItsEdgesAndRefusesAnEmptyCell) {
    const std::vector<u8> plain = look_at(places::order_icons);
    // One pixel left of the icons, and one row above the panel.
    for (const Point outside : {Point{191, 170}, Point{300, 119}}) {
        player.click(outside);
        EXPECT_EQ(record().menus.menu_depth, 0);
    }
    EXPECT_TRUE(is_refused(none));
    EXPECT_EQ(look_at(places::order_icons), plain);

    player.click({192, 168}); // the first pixel of the support menu
    EXPECT_EQ(record().menus.shown().front(), call_backup);
    EXPECT_NE(look_at(places::order_icons), plain);
    // The last pixel of the screen still counts; here it leads back to the base menu.
    player.click({319, 191});
    EXPECT_EQ(look_at(places::order_icons), plain);
}

TEST_F(OrdersPanel, KeepsACellPressedForAsLongAsItsOrderTakes) {
    const std::vector<u8> plain = look_at(places::order_icons);
    // This is the click as well as the check. The order then waits for cells on the map, so its
    // icon stays pressed until it is cancelled.
    EXPECT_FALSE(is_refused(road_block));
    EXPECT_NE(look_at(places::order_icons), plain);
    player.cancel();
    EXPECT_EQ(look_at(places::order_icons), plain);
}

TEST_F(OrdersPanel, FollowsEachOfficerIntoHisCarAndOutAgain) {
    // The radio shares the place of the officer's picture, and an open message would spoil the
    // comparisons below.
    await_radio_silence();
    player.select(swat_leader);
    EXPECT_EQ(player.status_line(), "Officer Garrod");
    const std::vector<u8> on_foot = look_at(officer_picture);

    board_car();
    player.run(1);
    EXPECT_THAT(record().menus.shown(),
                ElementsAre(office, pick_destination, drive_to_destination, select_officer_menu,
                            identify, leave_car, road_block, support_menu, car_direction_menu,
                            call_swat, siren, none));
    const std::vector<u8> in_car = look_at(bottom_panel);
    EXPECT_NE(look_at(officer_picture), on_foot);
    // Each officer keeps a menu of his own: Dravin, still on foot, shows the base menu while the
    // SWAT leader's car menu waits for him.
    player.select(dravin);
    EXPECT_EQ(record().menus.shown(), make_base_menu(false));
    player.select(swat_leader);
    EXPECT_EQ(look_at(bottom_panel), in_car);

    // The car has its order but need not have set off yet; leaving is refused already.
    player.order(north);
    player.order(leave_car);
    EXPECT_EQ(officer().state, OfficerState::riding) << "not while it moves";
    await_state(car(), VehicleState::driving);
    player.order(park);
    await_state(car(), VehicleState::parked);
    player.order(leave_car);
    EXPECT_EQ(look_at(officer_picture), on_foot);
    // The cell that held the siren in the car.
    EXPECT_EQ(record().menus.shown()[10], suspect_menu);
}

TEST_F(OrdersPanel, LetsAWoundedOfficerDoNothingButHandOver) {
    wound_selected_officer();
    for (const MenuItem item : make_base_menu(false)) {
        if (item != select_officer_menu) {
            EXPECT_TRUE(is_refused(item)) << int{number_of(item)};
        }
    }
    player.order(load_game_menu);
    EXPECT_FALSE(is_refused(first_save_slot));
    player.select(tolvar);
    EXPECT_EQ(world.selected_officer, tolvar);
}

TEST_F(OrdersPanel, ComesBackAfterTheOfficeEvenIfTheOfficerWasShotMeanwhile) {
    const std::vector<u8> before = look_at(places::order_icons);
    player.order(office);
    // Happens while the office is open, so coming back has to restore the icons for a man who is
    // down.
    wound_selected_officer();
    player.cancel();
    EXPECT_EQ(world.map_view.size, ViewSize::full);
    EXPECT_EQ(look_at(places::order_icons), before);
    EXPECT_EQ(player.status_line(), "Officer Dravin");
}

TEST_F(OrdersPanel, TheOpenRosterShowsAnOfficerFallAndReturn) {
    player.order(select_officer_menu);
    const std::vector<u8> all_on_duty = look_at(places::order_icons);
    // Both on one cell, and with shots enough that a few misses do not end the shooting before
    // Tolvar is hit.
    move(person_of(tolvar), respawn_cell);
    move(snatcher, respawn_cell);
    start_shooting(world[snatcher]);
    world[snatcher].shots_left = 100;
    await("the shot", [&] { return !world[tolvar].available; });
    EXPECT_NE(look_at(places::order_icons), all_on_duty);

    return_officer_to_precinct(world, tolvar);
    await("his return", [&] { return world[tolvar].available; });
    EXPECT_EQ(look_at(places::order_icons), all_on_duty);
}

TEST_F(OrdersPanel, NoShotReachesAnOfficerInHisCarOrRestingInThePrecinct) {
    board_car();
    return_officer_to_precinct(world, tolvar);
    for (const OfficerId sheltered : {dravin, tolvar}) {
        const Mobile& person = world[person_of(sheltered)];
        const MobileState state = person.state;
        move(snatcher, person.position);
        start_shooting(world[snatcher]);
        world[snatcher].shots_left = 100;
        player.run(600);
        EXPECT_EQ(person.state, state);
    }
    // Shows that shots were really fired: the officer without shelter was hit by them.
    EXPECT_EQ(world[person_of(swat_leader)].state, OfficerState::lying) << "he stood outside";
}

TEST_F(OrdersPanel, TheMiniMapNamesWhatIsUnderThePointerAndWaitsForABuilding) {
    const std::vector<u8> before = look_at(places::order_icons);
    move(snatcher, {3, 116});
    make_wanted(snatcher);
    record().crime = find_crime_by_criminal(world, snatcher); // its arrow reaches into the icons

    player.order(pick_destination);
    // Nothing to pick here, so the name stays empty and the map stays open for another click.
    player.click({196 + 8, 3}); // a road
    EXPECT_EQ(world.map_view.size, ViewSize::narrow);
    EXPECT_EQ(player.status_line(), "");
    player.click({196 + 11, 10});
    EXPECT_EQ(world.map_view.size, ViewSize::full);
    EXPECT_EQ(world.picked_building, BuildingId(16));
    EXPECT_EQ(look_at(places::order_icons), before);

    const std::string name(get_building_name(BuildingId(16)));
    EXPECT_EQ(player.status_line(), name);
    player.order(walk_to_destination);
    EXPECT_EQ(player.status_line(), player.text(Text::on_my_way_to) + name);
}

TEST_F(OrdersPanel, IdentifyShowsEverybodyOnACellInTurn) {
    const std::vector<u8> empty = look_at(portrait_box);
    // The citizen is placed first and his cell handed on, so both stand on the same one. move
    // leaves the state alone, hence the next line.
    move(other_citizen, bring_into_view(citizen));
    world[other_citizen].state = PersonState::standing;

    player.order(identify);
    player.click_on(citizen);
    const std::vector<u8> first = look_at(portrait_box);
    player.click_on(citizen);
    EXPECT_THAT(look_at(portrait_box), testing::Not(testing::AnyOf(empty, first)));
    // With two people there, the third click runs past the last and empties the box.
    player.click_on(citizen);
    EXPECT_EQ(look_at(portrait_box), empty);
    player.cancel();

    // Holding him shows his portrait in the same box, which tells that the first click had found
    // the citizen and the second the other.
    hold(citizen);
    EXPECT_EQ(look_at(portrait_box), first);
}

TEST_F(OrdersPanel, OneOrderSetsAndLiftsAnyNumberOfRoadBlocks) {
    // The two only serve to find free pavement. The first has to stay put until the second cell is
    // found, or both could be the same; then they leave, so that neither stands where the blocks
    // go.
    const Cell first = bring_into_view(citizen);
    const Cell second = bring_into_view(other_citizen);
    move(citizen, respawn_cell);
    move(other_citizen, respawn_cell);

    player.order(road_block);
    // Each click turns a block over: the first cell is set and lifted again, the second is only
    // set.
    for (const Cell cell : {first, second, first}) {
        player.click_cell(cell);
    }
    EXPECT_FALSE(world.map[first].has(CellFlag::rblk));
    EXPECT_TRUE(world.map[second].has(CellFlag::rblk));
}

} // namespace
} // namespace brackmoor
