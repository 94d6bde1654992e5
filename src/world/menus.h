// The icons of the orders panel, and the stack of menus that each officer keeps.
#pragma once

#include "base/types.h"

#include <array>

namespace brackmoor {

/// An item below 0x80 opens a submenu; the others are orders. The low seven bits number its icon.
enum class MenuItem : u8 {
    none = 0,
    suspect_menu = 0x04,
    support_menu = 0x06,
    select_officer_menu = 0x07,
    car_direction_menu = 0x0C,
    foot_direction_menu = 0x0D,
    save_game_menu = 0x0E,
    load_game_menu = 0x0F,

    arrest = 0x81,
    go_to_car = 0x82,
    leave_car = 0x83,
    approach = 0x84,
    office = 0x88,
    pick_destination = 0x89,
    park = 0x8A,
    drive_to_destination = 0x8B,
    save_game = 0x8E,
    load_game = 0x8F,
    west = 0x90,
    east = 0x91,
    north = 0x92,
    south = 0x93,
    identify = 0x94,
    walk_to_destination = 0x95,
    back = 0x96,
    road_block = 0x97,
    call_swat = 0x98,
    siren = 0x99,
    call_backup = 0x9A,
    call_coroner = 0x9B,
    open_fire = 0x9D,
    stop = 0x9E,
    first_officer = 0x9F, ///< nine items, in roster order
    warn = 0xA8,
    first_save_slot = 0xAA, ///< six items
    call_ambulance = 0xB0,
    take_description = 0xB1,
};

constexpr int icon_of(MenuItem item) {
    return number_of(item) & 0x7F;
}

/// The panel's 4 x 3 cells, row by row.
using MenuLevel = std::array<MenuItem, 12>;

struct MenuStack {
    static constexpr int level_count = 4;

    /// The base menu, which changes with getting into and out of the car, and the submenus over it.
    std::array<MenuLevel, level_count> levels{};
    u8 menu_depth = 0; ///< below `level_count`

    constexpr MenuLevel& base() { return levels.front(); }
    constexpr MenuLevel& shown() { return levels[menu_depth]; }
    constexpr const MenuLevel& shown() const { return levels[menu_depth]; }

    friend constexpr bool operator==(const MenuStack&, const MenuStack&) = default;
};

MenuLevel make_base_menu(bool leads_swat_team);

bool opens_submenu(MenuItem item);
/// False, and nothing changes, when `item` names no submenu or the stack is full.
bool open_submenu(MenuStack& stack, MenuItem item);
/// False at the base menu.
bool close_submenu(MenuStack& stack);

/// Into the first empty cell, unless it stands before that cell already.
void add_menu_item(MenuLevel& level, MenuItem item);
/// The items after it close the gap.
void remove_menu_item(MenuLevel& level, MenuItem item);
void replace_menu_item(MenuLevel& level, MenuItem old_item, MenuItem new_item);

} // namespace brackmoor
