/*
 * Checks that edits leave a menu level without gaps or repeats, and that submenus open over a base
 * menu which closing cannot remove.
 */
#include "world/menus.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

using enum MenuItem;

TEST(Menus, EditsKeepTheItemsTogetherAndSingle) {
    MenuLevel level{office, identify, siren};
    // Adding an item already there and removing one that is not change nothing. Removing office
    // moves the others up, and stop takes over siren's place instead of going to the end.
    add_menu_item(level, identify);
    remove_menu_item(level, park);
    remove_menu_item(level, office);
    add_menu_item(level, park);
    replace_menu_item(level, siren, stop);
    EXPECT_EQ(level, (MenuLevel{identify, stop, park}));

    level.fill(back);
    const MenuLevel full = level;
    add_menu_item(level, park);
    EXPECT_EQ(level, full);
    remove_menu_item(level, back);
    EXPECT_EQ(level.back(), none);
}

TEST(Menus, SubmenusStackOverTheBaseMenu) {
    MenuStack stack;
    stack.base() = make_base_menu(true);
    EXPECT_FALSE(open_submenu(stack, office));
    ASSERT_TRUE(open_submenu(stack, select_officer_menu));
    ASSERT_TRUE(open_submenu(stack, load_game_menu));
    EXPECT_EQ(stack.shown()[3], load_game);
    ASSERT_TRUE(open_submenu(stack, support_menu));
    EXPECT_FALSE(open_submenu(stack, support_menu));
    while (close_submenu(stack)) {
    }
    EXPECT_EQ(stack.shown()[10], call_swat);
}

} // namespace
} // namespace brackmoor
