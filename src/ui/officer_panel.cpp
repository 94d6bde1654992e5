/*
 * Draws the lower panel piece by piece through the display driver. Icons are read from the
 * selected officer's current menu and pass through `resolve_icon`; the picture gives way to the
 * ticker's window while that is open. `show_officer_panel` joins the pieces, `switch_to_officer`
 * first changes the selection that they read, and `restore_map_screen` wraps that in the palette,
 * pointer and clock work needed after a full screen.
 */
#include "ui/officer_panel.h"

#include "police/roster.h"
#include "ui/faces.h"
#include "ui/map_screen.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "world/names.h"

namespace brackmoor {
namespace {

constexpr Point portrait_box{160, 120};
constexpr Point selected_portrait{160, 160};
constexpr int first_hashed_head = 50;

int icon_in_cell(const World& world, int cell) {
    return resolve_icon(world, world[world.selected_officer].menus.shown()[cell]);
}

void draw_panel_cell(Ui& ui, int cell) {
    ui.driver.draw_icon_at(icon_in_cell(ui.world, cell), icon_panel_geometry.place_of(cell));
}

void draw_panel_picture(Ui& ui, Panel panel) {
    if (!ui.ticker.open) {
        const PointerLifted lifted(ui.pointer);
        ui.driver.draw_computer_panel(panel);
    }
}

} // namespace

int resolve_icon(const World& world, MenuItem item) {
    const int officer = icon_of(item) - icon_of(MenuItem::first_officer);
    const bool is_head = officer >= 0 && officer < OfficerId::count;
    // Officer 0, when unavailable, gets icon 50, and officer 1 gets 51. Items that are not heads
    // keep their own icon.
    return is_head && !world[OfficerId(officer)].available ? first_hashed_head + officer
                                                           : icon_of(item);
}

void redraw_orders_panel(Ui& ui) {
    const PointerLifted lifted(ui.pointer);
    for (int cell = 0; cell < static_cast<int>(MenuLevel{}.size()); ++cell) {
        draw_panel_cell(ui, cell);
    }
}

void highlight_panel_cell(Ui& ui, int cell) {
    // Waiting before the pointer is lifted lets the lifting and the drawing follow the retrace
    // together, which keeps flicker down.
    ui.driver.wait_retrace_active();
    const PointerLifted lifted(ui.pointer);
    ui.driver.draw_icon_pressed(icon_in_cell(ui.world, cell), icon_panel_geometry.place_of(cell));
}

void unhighlight_panel_cell(Ui& ui, int cell) {
    ui.driver.wait_retrace_active();
    const PointerLifted lifted(ui.pointer);
    draw_panel_cell(ui, cell);
}

void draw_icon_sheet(Ui& ui) {
    constexpr int columns = 10;
    constexpr int rows = 6;
    for (int icon = 0; icon < columns * rows; ++icon) {
        // Fills column by column: icon 8 goes to column 1, row 2.
        ui.driver.draw_icon_at(icon, {icon / rows * icon_size.x, icon % rows * icon_size.y});
    }
    ui.keyboard.wait_space_key();
}

void draw_officer_panel(Ui& ui) {
    draw_panel_picture(ui,
                       is_riding(get_officer_person(ui.world)) ? Panel::in_car : Panel::on_foot);
    if (ui.ticker.open && !ui.world.map_view.is_on()) {
        // A full screen has wiped the ticker's window.
        const PointerLifted lifted(ui.pointer);
        ui.driver.draw_computer_panel(Panel::message_window);
        ui.driver.ticker_draw(ui.ticker.strip);
    }
}

void draw_foot_panel(Ui& ui) {
    draw_panel_picture(ui, Panel::on_foot);
}

void draw_car_panel(Ui& ui) {
    draw_panel_picture(ui, Panel::in_car);
}

void draw_face_in_panel(Ui& ui, MobileId person) {
    const PointerLifted lifted(ui.pointer);
    if (officers_on_foot.contains(person)) {
        ui.driver.draw_portrait(officer_of(person).index, portrait_box);
    } else {
        draw_face(ui.driver, ui.world[person].face_word, portrait_box);
    }
}

void clear_portrait_box(Ui& ui) {
    const PointerLifted lifted(ui.pointer);
    ui.driver.clear_block_32x32(portrait_box);
}

void show_officer_panel(Ui& ui) {
    // The nested lifts find the arrow already gone and leave it so; it returns once, when this one
    // ends.
    const PointerLifted lifted(ui.pointer);
    draw_officer_panel(ui);
    ui.driver.draw_portrait(ui.world.selected_officer.index, selected_portrait);
    print_status_line(ui, get_officer_name(ui.world.selected_officer));
    redraw_orders_panel(ui);
    clear_portrait_box(ui);
    // Must follow `draw_officer_panel`, which repaints an open ticker window only while the map
    // view is off.
    enable_map_view(ui.world);
}

void switch_to_officer(Ui& ui, OfficerId officer) {
    set_selected_officer(ui.world, officer);
    // Closed before drawing, or the icons would be those of the submenu.
    close_submenu(ui.world[officer].menus);
    show_officer_panel(ui);
}

void restore_map_screen(Ui& ui) {
    // Must come first, since it blackens whatever is on the screen.
    clear_to_game_palette(ui);
    switch_to_officer(ui, ui.world.selected_officer);
    ui.pointer.enable_pointer();
    // The clock redraws only what has changed, so after the wipe it has to be told to draw
    // everything.
    mark_clock_dirty(ui.world.game_clock);
    ++ui.map_screen_returns;
}

} // namespace brackmoor
