// Every item of every menu in every state of an officer. Menus stay open while his state changes,
// so any of them may meet any state.
#include "citizens/persons.h"
#include "orders/on_duty.h"
#include "police/services.h"
#include "world/road_blocks.h"

#include <set>

namespace brackmoor {
namespace {

using enum MenuItem;

constexpr std::array menus{none, // the base menu
                           suspect_menu,   support_menu,   select_officer_menu, car_direction_menu,
                           save_game_menu, load_game_menu, foot_direction_menu};

class AnyClick : public OnDuty, public testing::WithParamInterface<OfficerState> {
protected:
    /// The leader of the SWAT team has every order that the others have.
    AnyClick() {
        player.select(swat_leader);
        drive_to(find_building({54, 62}).value());
        bring_into_view(snatcher);
        make_wanted(snatcher);
    }

    void bring_about(OfficerState state) {
        using enum OfficerState;
        if (state == walking) {
            player.order(north);
            await("him to set off", [&] { return !world.direction_order; });
            return;
        }
        challenge(snatcher);
        if (state == approaching) {
            return;
        }
        await_state(officer(), holding);
        if (state == waiting) {
            officer().state = waiting; // as after a suspect has fled
        } else if (state == walking_to_car || state == riding) {
            player.order(go_to_car);
        } else if (state == lying || state == resting) {
            knock_down_person(officer(), down_when_shot);
            record().available = false;
            drop_target_person(world, swat_leader);
            queue_for_ambulance(world, person_of(swat_leader));
        } else if (state != holding) {
            player.order(arrest);
        }
        await_state(officer(), state);
    }

    /// Clicks the item, answers whatever it may ask, and gets back to the panel.
    void try_out(MenuItem item) {
        player.choose(item);
        if (item == save_game || item == load_game) {
            player.press(Key::space); // "to continue with the game"
            return;
        }
        if (world.map_view.size == ViewSize::full &&
            is_within(world[snatcher].position, officer().position, {8, 2}) &&
            world.selected_officer == swat_leader) {
            player.click_on(snatcher);
        }
        player.cancel();
    }

    /// By orders alone, whatever the click has left: the officer drives, and brings his man in.
    void expect_all_to_be_usable() {
        clear_road_blocks(world); // one that the click put up in his way would rightly stop him
        for (const MobileId id : {person_of(swat_leader), car_of(swat_leader)}) {
            set_pace(world[id], 1); // only to keep the test short
        }
        world[swat_leader].rest_count = 1;
        await("him to be free", [&] {
            return world[swat_leader].available && !is_escorting(world[person_of(swat_leader)]);
        });
        player.select(swat_leader);
        drive_to(find_building(precinct_door + Cell{0, -7}).value());
        if (is_wanted_criminal(world, snatcher)) {
            EXPECT_TRUE(!world[snatcher].has(MobileFlag::stopped) ||
                        record().target_person == snatcher)
                << "nobody can let him go";
            EXPECT_EQ(world[snatcher].draw_mode, DrawMode::normal);
            move(snatcher, officer().position);
            hold(snatcher);
            player.order(arrest);
            await("the confession", [&] { return !is_wanted_criminal(world, snatcher); });
        }
        EXPECT_EQ(officer().draw_mode, DrawMode::normal);
    }
};

TEST_P(AnyClick, LeavesTheOfficerHisCarAndHisSuspectUsable) {
    empty_the_roads();
    bring_about(GetParam());
    record().menus.menu_depth = 0;
    const World scene = world;
    for (const MenuItem menu : menus) {
        MenuStack stack = scene[swat_leader].menus;
        open_submenu(stack, menu);
        for (const MenuItem item : std::set(stack.shown().begin(), stack.shown().end())) {
            SCOPED_TRACE(testing::Message() << std::hex << "item " << int{number_of(item)}
                                            << " of menu " << int{number_of(menu)});
            world = scene;
            record().menus = stack;
            ASSERT_NO_THROW({
                try_out(item);
                expect_all_to_be_usable();
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InEveryState, AnyClick,
                         testing::Values(OfficerState::walking, OfficerState::waiting,
                                         OfficerState::approaching, OfficerState::holding,
                                         OfficerState::walking_to_car, OfficerState::riding,
                                         OfficerState::escorting_to_car,
                                         OfficerState::riding_with_prisoner,
                                         OfficerState::escorting_to_precinct, OfficerState::lying,
                                         OfficerState::resting),
                         [](const auto& each) { return std::to_string(number_of(each.param)); });

} // namespace
} // namespace brackmoor
