/*
 * Passes the city's events on to the sound, the ticker, the status line and the panels, mostly
 * with a single call. The fault reports share a pattern: `open_fault_box` writes two rows at the
 * top of the screen, the report adds its numbers in hexadecimal, and `close_fault_box` holds
 * everything up until a key. That last step can throw, so a report may leave the code that raised
 * it for good.
 */
#include "game/screen_events.h"

#include "game/record_dump.h"
#include "pc/machine.h"
#include "ui/map_screen.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "world/names.h"

namespace brackmoor {
namespace {

constexpr int swat_picture_retraces = 400;
constexpr Colour fault_border = colours::cream;

void open_fault_box(Ui& ui, std::string_view first_line, std::string_view second_line) {
    int row = 0;
    for (const std::string_view line : {first_line, second_line}) {
        ui.grid.print_plain_at(0, row++, line);
        // The blanks clear the rest of the row, so a line must not be longer than `grid_columns`.
        // A line of 20 characters is followed by `grid_columns` - 20 blanks, and an empty one
        // leaves the whole row blank.
        ui.grid.print_grid_repeat(' ', grid_columns - static_cast<int>(line.size()));
    }
}

/// F10 must work here: a damaged map or saved game can open a box in every tick.
void close_fault_box(Ui& ui) {
    ui.keyboard.wait_for_key({Key::space, Key::f10});
    // The border is reset before the check, which may throw and would leave it coloured.
    ui.driver.set_border_colour(colours::black);
    ui.ticks.check_abort_key();
}

} // namespace

void ScreenEvents::play_sound_effect(Effect effect) {
    ui_.sound.play_sound_effect(effect);
}

void ScreenEvents::stop_sound() {
    ui_.sound.stop_sound();
}

void ScreenEvents::post_message(RadioCode code) {
    brackmoor::post_message(ui_.ticker, code);
}

void ScreenEvents::show_status_text(Text text) {
    brackmoor::show_status_text(ui_, text);
}

void ScreenEvents::show_group_text(Text group, int choice) {
    show_status_text(ui_.texts.group_member(group, choice));
}

void ScreenEvents::followed_officer_boarded() {
    draw_car_panel(ui_);
}

void ScreenEvents::selected_officer_got_out() {
    draw_foot_panel(ui_);
}

void ScreenEvents::orders_changed() {
    redraw_orders_panel(ui_);
}

void ScreenEvents::suspect_reached(MobileId person) {
    const Mobile& suspect = ui_.world[person];
    draw_face_in_panel(ui_, person);
    print_status_line(ui_, make_person_name(suspect.name_word, suspect.face_word));
}

void ScreenEvents::announce_swat_arrival() {
    // The picture is for a player who has the leader selected in the full view; otherwise the news
    // comes as a radio message.
    const bool leader_is_watched =
        ui_.world.map_view.size == ViewSize::full && ui_.world.selected_officer == swat_leader;
    if (!ui_.traits.has_swat_picture || !leader_is_watched) {
        post_message(RadioCode::swat_arrived);
        return;
    }
    ui_.driver.unpack_picture(Picture::swat);
    ui_.driver.copy_picture_top();
    // The game waits here for 400 retraces, between five and seven seconds at 60 to 70 a second.
    ui_.machine.wait_for_retraces(swat_picture_retraces);
}

void ScreenEvents::report_bad_map_coords(MobileId record, int caller_line) {
    if (!ui_.traits.has_map_fault_box) {
        return;
    }
    // The second line starts with five spaces to leave room for the four digits of `caller_line`
    // and a gap.
    open_fault_box(ui_, "Coors out of range for Calc_Map_Ptr!", "     is where the PC returns to");
    ui_.driver.draw_hex_word(static_cast<u16>(caller_line), grid_cell(0, 1));
    ui_.driver.draw_hex_word(record.index, grid_cell(0, 2));
    dump_record_words(ui_.driver, ui_.world[record]);
    close_fault_box(ui_);
}

void ScreenEvents::report_crime_on_road(MobileId victim, Cell place) {
    open_fault_box(ui_, "Error! A crime has been reported that", "was committed on a road!");
    // The word fills columns 0 to 3, and the two bytes start at 5 and 8, which leaves a blank
    // column between the numbers.
    ui_.driver.draw_hex_word(number_of(ui_.world[victim].crime_kind), grid_cell(0, 2));
    ui_.driver.draw_hex_byte(static_cast<u8>(place.x), grid_cell(5, 2));
    ui_.driver.draw_hex_byte(static_cast<u8>(place.y), grid_cell(8, 2));
    // Set before the wait, so that the box is read in the game's colours.
    set_game_palette(ui_);
    close_fault_box(ui_);
}

void ScreenEvents::report_no_junction_exits(Cell place) {
    ui_.driver.set_border_colour(fault_border);
    // The empty second line blanks the row in which the two coordinates are then drawn.
    open_fault_box(ui_, "Car cannot find any junction exits at", "");
    ui_.driver.draw_hex_word(static_cast<u16>(place.x), grid_cell(0, 1));
    ui_.driver.draw_hex_word(static_cast<u16>(place.y), grid_cell(5, 1));
    close_fault_box(ui_);
}

void ScreenEvents::report_bad_officer_number() {
    open_fault_box(ui_, "An officer has a bad", "Officer no. (Spr_Zone)");
    close_fault_box(ui_);
}

void ScreenEvents::report_bad_parking_place() {
    open_fault_box(ui_, "Error! Swat van is neither immediately",
                   "above or below Garrod's building");
    close_fault_box(ui_);
}

} // namespace brackmoor
