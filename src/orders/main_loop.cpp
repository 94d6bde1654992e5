/*
 * Plays the game by alternating one tick with one look at the orders panel. A confirmed click
 * becomes a cell, the cell an item of the selected officer's menu, and the item a refusal, a
 * submenu or an order. Orders run on the spot, so one that waits for more clicks holds this loop
 * until it returns. Plain orders are looked up in a table, while officers and save slots are runs
 * of consecutive items, told by their place in the run.
 */
#include "orders/main_loop.h"

#include "orders/destination_pick.h"
#include "orders/movement_orders.h"
#include "orders/support_orders.h"
#include "orders/suspect_orders.h"
#include "police/roster.h"
#include "screens/office.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"

#include <algorithm>

namespace brackmoor {
namespace {

// Pairs an item with an order that needs nothing but the Ui. Officers need their place in the run
// and saving needs SaveSlots, so run_order deals with those itself.
struct OrderHandler {
    MenuItem item;
    void (*run)(Ui&);
};

// Binds a heading at compile time, which gives order_head_direction the one-argument signature
// that the table holds.
template <Heading direction>
void order_head(Ui& ui) {
    order_head_direction(ui, direction);
}

void order_menu_back(Ui& ui) {
    if (close_submenu(get_selected_officer(ui.world).menus)) {
        redraw_orders_panel(ui);
    }
}

// Looked up by item, so the order of the entries has no effect. An item with neither an entry here
// nor a branch in run_order does nothing.
constexpr auto order_handlers = std::to_array<OrderHandler>({
    {MenuItem::back, order_menu_back},
    {MenuItem::office, run_office_screen},

    {MenuItem::pick_destination, order_pick_destination},
    {MenuItem::walk_to_destination, order_walk_to_destination},
    {MenuItem::drive_to_destination, order_drive_to_destination},
    {MenuItem::go_to_car, order_go_to_car},
    {MenuItem::leave_car, order_leave_car},
    {MenuItem::park, order_park_car},
    {MenuItem::siren, order_siren_on},
    {MenuItem::north, order_head<Heading::north>},
    {MenuItem::east, order_head<Heading::east>},
    {MenuItem::south, order_head<Heading::south>},
    {MenuItem::west, order_head<Heading::west>},
    {MenuItem::stop, order_stop},

    {MenuItem::road_block, order_road_block},
    {MenuItem::call_swat, order_call_swat},
    {MenuItem::call_backup, order_call_backup},
    {MenuItem::call_coroner, order_call_coroner},
    {MenuItem::call_ambulance, order_call_ambulance},

    {MenuItem::identify, order_identify_person},
    {MenuItem::approach, order_approach_suspect},
    {MenuItem::take_description, order_take_description},
    {MenuItem::warn, order_warn},
    {MenuItem::arrest, order_arrest},
    {MenuItem::open_fire, order_open_fire},
});

/// The place of `item` in the run of `count` items that begins at `first`.
std::optional<int> place_in_run(MenuItem item, MenuItem first, int count) {
    // With six slots, the first item gives 0 and the sixth gives 5; the item before the run gives
    // -1 and the one after it 6, and both of these come back empty.
    const int place = number_of(item) - number_of(first);
    return place >= 0 && place < count ? std::optional(place) : std::nullopt;
}

std::optional<int> officer_chosen_by(MenuItem item) {
    return place_in_run(item, MenuItem::first_officer, OfficerId::count);
}

std::optional<int> slot_chosen_by(MenuItem item) {
    return place_in_run(item, MenuItem::first_save_slot, SaveSlots::slot_count);
}

bool is_save_load_item(MenuItem item) {
    using enum MenuItem;
    // The optional is tested for holding a place, not for its value, so slot 0 counts too.
    return item == save_game_menu || item == load_game_menu || item == save_game ||
           item == load_game || slot_chosen_by(item);
}

/// With an officer who is out of action the player can only turn to another, or save and load.
bool is_order_allowed(World& world, MenuItem item) {
    return get_selected_officer(world).available || is_save_load_item(item) ||
           item == MenuItem::back || item == MenuItem::select_officer_menu ||
           officer_chosen_by(item);
}

void select_officer(Ui& ui, OfficerId officer) {
    // This asks about the officer being turned to; is_order_allowed has asked about the one being
    // left.
    if (ui.world[officer].available) {
        switch_to_officer(ui, officer);
    } else {
        show_random_status_text(ui, Text::officer_unavailable_lines);
    }
}

void run_order(Ui& ui, SaveSlots& saves, MenuItem item) {
    const auto* const handler = std::ranges::find(order_handlers, item, &OrderHandler::item);
    if (handler != order_handlers.end()) {
        handler->run(ui);
    } else if (const std::optional<int> officer = officer_chosen_by(item)) {
        select_officer(ui, OfficerId(*officer));
    } else if (const std::optional<int> slot = slot_chosen_by(item)) {
        saves.select_save_slot(*slot);
    } else if (item == MenuItem::save_game) {
        saves.save_game();
    } else if (item == MenuItem::load_game) {
        saves.load_game();
    }
}

/// The clicked cell stays pressed for as long as its order takes.
void dispatch_orders_panel(Ui& ui, SaveSlots& saves) {
    if (!ui.pointer.check_confirm()) {
        return;
    }
    // Consumed before anything else, so that an order waiting for a click of its own does not take
    // this one. A click outside the panel is used up as well.
    ui.pointer.consume_click();
    const std::optional<int> cell = icon_panel_geometry.button_at(ui.pointer.position());
    if (!cell) {
        return;
    }
    highlight_panel_cell(ui, *cell);

    MenuStack& menus = get_selected_officer(ui.world).menus;
    // Copied out, since opening a submenu changes what the panel shows.
    const MenuItem item = menus.shown()[*cell];
    if (item == MenuItem::none || !is_order_allowed(ui.world, item)) {
        ui.sound.play_sound_effect(Effect::refusal);
    } else if (open_submenu(menus, item)) {
        redraw_orders_panel(ui);
    } else {
        ui.sound.play_sound_effect(Effect::click);
        run_order(ui, saves, item);
    }
    // A refusal, a submenu and an order all come through here, so the cell is released in each
    // case.
    unhighlight_panel_cell(ui, *cell);
}

} // namespace

void run_main_loop(Ui& ui, SaveSlots& saves) {
    start_clock(ui.world.game_clock);
    post_message(ui.ticker, RadioCode::start_of_duty);
    ui.driver.wait_retrace_active();
    restore_map_screen(ui);
    for (;;) {
        ui.ticks.run_game_tick();
        dispatch_orders_panel(ui, saves);
    }
}

} // namespace brackmoor
