/*
 * Holds the contents of the menus and moves an officer's stack through them. A submenu is built
 * from its item each time it is opened and copied into the level above the one shown, while the
 * base menu stays at the bottom and is edited in place. The editing functions rely on a level's
 * empty cells following its items where they look for room or close a gap.
 */
#include "world/menus.h"

#include <algorithm>
#include <optional>

namespace brackmoor {
namespace {

using enum MenuItem;

// Counts from 0: officer(8) is 0xA7, the last value before `warn`.
constexpr MenuItem officer(int number) {
    return nth_after(first_officer, number);
}

constexpr MenuItem slot(int number) {
    return nth_after(first_save_slot, number);
}

// clang-format off
constexpr MenuLevel slot_menu(MenuItem order) {
    // Both menus offer the same slot items, so the order in the top right cell is what tells
    // saving from loading.
    return {slot(0), slot(1), none, order,
            slot(2), slot(3), none, none,
            slot(4), slot(5), none, back};
}

// The one place that decides which items have a submenu: `opens_submenu` and `open_submenu` both
// ask here, so a new menu needs only a new case.
std::optional<MenuLevel> find_submenu(MenuItem item) {
    switch (item) {
    case suspect_menu:
        return MenuLevel{approach, arrest, warn, open_fire,
                         none,     none,   none, none,
                         none,     none,   none, back};
    case support_menu:
        return MenuLevel{call_backup, call_coroner, call_ambulance, take_description,
                         none,        none,         none,           none,
                         none,        none,         none,           back};
    case select_officer_menu:
        return MenuLevel{officer(0), officer(1), officer(2), save_game_menu,
                         officer(3), officer(4), officer(5), load_game_menu,
                         officer(6), officer(7), officer(8), back};
    case car_direction_menu:
        return MenuLevel{north, south, west, east,
                         none,  none,  none, none,
                         park,  siren, none, back};
    case foot_direction_menu:
        // The cells not listed are zero, which is `none`.
        return MenuLevel{north, south, west, east,
                         stop,  back};
    case save_game_menu:
        return slot_menu(save_game);
    case load_game_menu:
        return slot_menu(load_game);
    default:
        return std::nullopt;
    }
}

// Ten items leave the last two cells empty, and `add_menu_item` puts `call_swat` into the first of
// them.
constexpr MenuLevel standard_base_menu{
    office,       pick_destination,    walk_to_destination, select_officer_menu,
    identify,     go_to_car,           suspect_menu,        road_block,
    support_menu, foot_direction_menu};
// clang-format on

} // namespace

MenuLevel make_base_menu(bool leads_swat_team) {
    MenuLevel level = standard_base_menu;
    if (leads_swat_team) {
        add_menu_item(level, call_swat);
    }
    return level;
}

bool opens_submenu(MenuItem item) {
    return find_submenu(item).has_value();
}

bool open_submenu(MenuStack& stack, MenuItem item) {
    const auto submenu = find_submenu(item);
    // With four levels, a depth of 3 is the deepest: 3 + 1 reaches the limit and the call is
    // refused.
    if (!submenu || stack.menu_depth + 1 >= MenuStack::level_count) {
        return false;
    }
    // The depth must rise first, because `shown` then names the new level; otherwise the parent
    // menu would be overwritten.
    ++stack.menu_depth;
    stack.shown() = *submenu;
    return true;
}

bool close_submenu(MenuStack& stack) {
    if (stack.menu_depth == 0) {
        return false;
    }
    // The closed level keeps its items until the next submenu overwrites it.
    --stack.menu_depth;
    return true;
}

void add_menu_item(MenuLevel& level, MenuItem item) {
    // One search stops at the item or at the first empty cell, so adding an item twice changes
    // nothing. A full level without the item is left as it is.
    auto* const cell =
        std::ranges::find_if(level, [&](MenuItem held) { return held == item || held == none; });
    if (cell != level.end()) {
        *cell = item;
    }
}

void remove_menu_item(MenuLevel& level, MenuItem item) {
    // Only the first match goes. The shift returns the end of what it moved, which is the level's
    // last cell, now a leftover copy to be emptied. If the item was in that last cell, nothing
    // moves and the same cell is emptied.
    auto* const cell = std::ranges::find(level, item);
    if (cell != level.end()) {
        *std::shift_left(cell, level.end(), 1) = none;
    }
}

void replace_menu_item(MenuLevel& level, MenuItem old_item, MenuItem new_item) {
    // The new item takes over the same cell, so the rest of the panel keeps its layout.
    auto* const cell = std::ranges::find(level, old_item);
    if (cell != level.end()) {
        *cell = new_item;
    }
}

} // namespace brackmoor
