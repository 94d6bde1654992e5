/*
 * Shows a page of figures for the whole precinct with a row of portraits below, and a second page
 * for the officer whose portrait is clicked. Both pages go through draw_label_values and share one
 * window over the whole screen, so each wipes the other and must be drawn in full. Cancel on an
 * officer's page leads back to the precinct, and cancel there ends the screen.
 */
#include "screens/status_screen.h"

#include "pc/machine.h"
#include "ui/hotspots.h"
#include "ui/map_screen.h"
#include "ui/text_window.h"
#include "ui/ui.h"
#include "ui/waits.h"
#include "video/picture_layout.h"
#include "world/names.h"

#include <initializer_list>

namespace brackmoor {
namespace {

// The column of a portrait is the index of its officer, both when the row is drawn and when a
// click is turned back into an OfficerId.
constexpr ButtonGrid portraits{{16, 160}, {face_size, face_size}, OfficerId::count};
constexpr int label_column = 4;
constexpr int precinct_value_column = 40;
constexpr int personnel_value_column = 44;

constexpr std::array<std::string_view, 8> popularity_words{
    "Extremely poor", "Very poor", "Poor", "Unpopular", "Fair", "Good", "Very good", "Excellent",
};

// Holds views only. The numbers formatted inside the braces of a draw_label_values call are
// temporaries that last until that call returns, so a LabelValue must not be kept any longer.
struct LabelValue {
    int row;
    std::string_view label;
    std::string_view value;
};

// Solved crimes as a per cent of those reported, rounded down: 3 solved out of 7 gives 300 / 7,
// shown as 42%. With nothing reported there is no division and a bare 0 appears, without the sign.
// A division that yields no result shows as 0%.
ShortText efficiency(const Ui& ui) {
    const CrimeRegister& crimes = ui.world.crimes;
    if (crimes.crimes_reported == 0) {
        return format_decimal(0);
    }
    const auto division = ui.machine.divide(crimes.crimes_solved * 100U, crimes.crimes_reported);
    return format_decimal(division ? division->quotient : 0).append('%');
}

/// The words share the per cents from 0 to 100 evenly.
std::string_view popularity(const World& world) {
    // Dividing by 101 instead of 100 keeps a full 100 per cent inside the table: 100 * 8 / 101 is
    // 7, the last word. In the middle, 50 gives 400 / 101 = 3, "Unpopular", and 51 gives 408 / 101
    // = 4, "Fair".
    return popularity_words[world.rating / rating_per_cent * popularity_words.size() / 101];
}

/// A whole page: the heading, and under it a value beside each label.
void draw_label_values(TextWindow& window, std::string_view heading, int value_column,
                       std::initializer_list<LabelValue> lines) {
    window.clear_window();
    window.print_window_centred(heading);
    for (const LabelValue& line : lines) {
        window.set_window_text_cell(label_column, line.row);
        window.print_window_text(line.label);
        window.set_window_column(value_column);
        window.print_window_text(line.value);
    }
}

void draw_precinct_status(Ui& ui, TextWindow& window) {
    const World& world = ui.world;
    draw_label_values(window, "PRECINCT STATUS", precinct_value_column,
                      {
                          {2, "Body count:", format_decimal(world.coroner.delivered)},
                          {3, "Wounded reported:", format_decimal(world.paramedics.delivered)},
                          {4, "Crimes available:", format_decimal(count_active_crimes(world))},
                          {5, "Solved crimes:", format_decimal(world.crimes.crimes_solved)},
                          {7, "Efficiency:", efficiency(ui)},
                          {8, "Popularity:", popularity(world)},
                      });
    // Must follow the text, since draw_label_values begins by clearing the window, which covers
    // the portraits too.
    for (const OfficerId officer : all<OfficerId>) {
        ui.driver.draw_portrait(officer.index, portraits.place_of(officer.index));
    }
}

void show_personnel_status(Ui& ui, TextWindow& window, OfficerId id) {
    const OfficerRecord& officer = ui.world[id];
    const std::string_view crime =
        officer.crime
            ? ui.texts.get_language_text(get_crime_type_name(ui.world[*officer.crime].type))
            : "(Nothing)";
    draw_label_values(window, "PERSONNEL STATUS", personnel_value_column,
                      {
                          {2, "Name:", get_officer_name(id)},
                          {4, "Currently investigating:", crime},
                          {5, "Warnings made:", format_decimal(officer.warnings)},
                          {6, "Solo Arrests made:", format_decimal(officer.solo_arrests)},
                          {7, "Assisted arrests:", format_decimal(officer.assisted_arrests)},
                          {8, "Shots hit:", format_decimal(officer.shots_hit)},
                      });
    window.print_window_newlines(2);
    window.print_window_centred("Press Cancel to return.");
    // A click does nothing here; the page stays until cancel.
    while (wait_click_or_cancel(ui) != Answer::cancel) {
    }
}

} // namespace

void run_status_screen(Ui& ui) {
    disable_map_view(ui.world);
    clear_to_game_palette(ui);
    TextWindow window(ui.windows, whole_screen, ui.traits.report_colours);
    draw_precinct_status(ui, window);
    ui.pointer.enable_pointer();

    while (wait_click_or_cancel(ui) == Answer::confirm) {
        if (const std::optional<int> officer = portraits.button_at(ui.pointer.position())) {
            ui.pointer.disable_pointer();
            show_personnel_status(ui, window, OfficerId(*officer));
            draw_precinct_status(ui, window);
            ui.pointer.enable_pointer();
        }
    }
}

} // namespace brackmoor
