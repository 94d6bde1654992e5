/*
 * Lays out the page of one crime. The labels are printed once by `draw_computer_frame`, and
 * `draw_crime_page` then draws over the buttons, faces and values for each crime in turn.
 * `AssociatedCrimes` settles which other crimes appear and where, for drawing and for clicks
 * alike, so that a click finds the face that the player sees.
 */
#include "screens/crime_page.h"

#include "ui/faces.h"
#include "ui/text_window.h"
#include "ui/ui.h"
#include "video/picture_layout.h"
#include "world/names.h"

#include <algorithm>
#include <utility>

namespace brackmoor {
namespace {

constexpr Point victim_place{0, 0};
constexpr Point criminal_place{0, 120};
constexpr Point description_place{256, 120};
constexpr Rect associated_row{32, 168, 256, 32};

constexpr int beside_face_column = 10;
constexpr int colon_column = 24;
constexpr int value_column = 26;

// The values are text rows of the window, used directly as such. Rows 7 and 10 stay empty.
enum class Row : u8 {
    ordinal,
    victim,
    location,
    crime,
    date,
    time,
    investigator,
    description = 8,
    associated_heading,
    associated = 11,
};

// The values are image numbers within `ImageSet::computer_pictures`, so the order must not change
// without the pictures.
enum class ComputerPicture : u8 { unknown_murderer, next, previous, assign };

void draw_computer_picture(Ui& ui, ComputerPicture picture, Point at) {
    ui.driver.draw_image({ImageSet::computer_pictures, number_of(picture)}, at);
}

void print_label(TextWindow& window, int column, Row row, std::string_view label) {
    window.set_window_text_cell(column, number_of(row));
    window.print_window_text(label);
    window.set_window_column(colon_column);
    window.print_window_char(':');
}

void clear_row_from(TextWindow& window, int column, Row row) {
    window.set_window_text_cell(column, number_of(row));
    window.clear_window_line_end();
}

void print_value(TextWindow& window, Row row, std::string_view value) {
    // Clears to the end of the line first, or the tail of a longer value from the last page would
    // remain.
    clear_row_from(window, value_column, row);
    window.print_window_text(value);
}

/// "3rd of 12"
ShortText describe_ordinal(const World& world, CrimeId crime) {
    const int ordinal = get_crime_ordinal(world, crime);
    ShortText text;
    text.append_decimal(ordinal).append(get_ordinal_suffix(ordinal));
    return text.append(" of ").append_decimal(count_active_crimes(world));
}

ShortText describe_investigators(const World& world, CrimeId crime) {
    // Holds the answer for no officer and for one: the loop replaces the text with a name. From
    // two on it is ignored, and three officers give "3 Officers".
    ShortText one("(not currently investigated)");
    int count = 0;
    for (const OfficerId officer : all<OfficerId>) {
        if (world[officer].crime == crime) {
            one = ShortText(get_officer_name(officer));
            ++count;
        }
    }
    return count > 1 ? ShortText().append_decimal(count).append(" Officers") : one;
}

void draw_crime_fields(Ui& ui, TextWindow& window, CrimeId id) {
    const CrimeRecord& crime = ui.world[id];
    const bool has_witness =
        crime.type == CrimeType::drugs || crime.type == CrimeType::armed_robbery;
    // This label depends on the crime, so it is printed with each page and not with the frame.
    // Clearing from the label's column removes the longer "Witness" before "Victim" is printed.
    clear_row_from(window, beside_face_column, Row::victim);
    print_label(window, beside_face_column, Row::victim, has_witness ? "Witness" : "Victim");

    print_value(window, Row::ordinal, describe_ordinal(ui.world, id));
    print_value(window, Row::victim, make_person_name(crime.victim_name, crime.victim_face));
    print_value(window, Row::location, get_building_name(crime.building));
    print_value(window, Row::crime, ui.texts.get_language_text(get_crime_type_name(crime.type)));
    print_value(window, Row::date, format_date(crime.weekday, crime.day, crime.month));
    print_value(window, Row::time, format_time(crime.hour, crime.minute));
    print_value(window, Row::investigator, describe_investigators(ui.world, id));
}

void draw_criminal_description(Ui& ui, const CrimeRecord& crime) {
    // A murderer's face is withheld here, and `AssociatedCrimes` stays empty for a murder, so the
    // page does not give him away through his other crimes either.
    if (is_murder(crime.type)) {
        draw_computer_picture(ui, ComputerPicture::unknown_murderer, criminal_place);
    } else {
        draw_face(ui.driver, ui.world[crime.criminal].face_word, criminal_place);
    }
}

void draw_associated_crimes(Ui& ui, TextWindow& window, CrimeId id) {
    for (int x = associated_row.left; x < associated_row.right(); x += face_size) {
        ui.driver.clear_block_32x32({x, associated_row.top});
    }
    const AssociatedCrimes associated(ui.world, id);
    // Drawn from left to right, so that where faces overlap, the left half of each stays visible
    // and the last is whole. `crime_at` relies on this.
    for (int nth = 0; nth < associated.count(); ++nth) {
        draw_face(ui.driver, ui.world[associated[nth]].victim_face, associated.place_of(nth));
    }
    if (associated.count() == 0) {
        window.set_window_text_cell(0, number_of(Row::associated));
        window.print_window_centred("(No associated crimes)");
    }
}

} // namespace

AssociatedCrimes::AssociatedCrimes(const World& world, CrimeId shown) {
    if (is_murder(world[shown].type)) {
        return;
    }
    for (const CrimeId id : all<CrimeId>) {
        const bool associated =
            id != shown && world[id].is_active() && world[id].criminal == world[shown].criminal;
        // Crimes beyond the capacity of `crimes_` are dropped, those with the highest ids first.
        if (associated && std::cmp_less(count_, crimes_.size())) {
            crimes_[count_++] = id;
        }
    }
    // With faces 32 pixels wide, eight fill the 256 of the row side by side. Nine would need 288,
    // so they are set 16 apart. Fifteen then end at 14 * 16 + 32 = 256, exactly the row's width.
    spacing_ = count_ * face_size <= associated_row.width ? face_size : face_size / 2;
}

Point AssociatedCrimes::place_of(int nth) const {
    return associated_row.top_left() + Point{nth * spacing_, 0};
}

std::optional<CrimeId> AssociatedCrimes::crime_at(Point pointer) const {
    // The test for an empty list must come before the division below, as `spacing_` is still 0 for
    // a murder. The last test rejects clicks to the right of the last face.
    if (count_ == 0 || !associated_row.contains(pointer) ||
        pointer.x >= place_of(count_ - 1).x + face_size) {
        return std::nullopt;
    }
    // With nine faces set 16 apart, a click 148 pixels into the row gives 148 / 16 = 9. That is
    // the right half of the last face, so the index is held at 8.
    return crimes_[std::min((pointer.x - associated_row.left) / spacing_, count_ - 1)];
}

void draw_computer_frame(Ui& ui, TextWindow& window) {
    print_label(window, beside_face_column, Row::ordinal, "Crime");
    print_label(window, 0, Row::location, "Location");
    print_label(window, 0, Row::crime, "Crime");
    print_label(window, 0, Row::date, "Date");
    print_label(window, 0, Row::time, "Time");
    print_label(window, 0, Row::investigator, "Investigator");
    window.set_window_text_cell(beside_face_column, number_of(Row::description));
    window.print_window_text("<< Description of criminal");
    window.set_window_text_cell(0, number_of(Row::associated_heading));
    window.print_window_centred("Associated crimes:");

    // Taking the description out of the world empties it there, so it is shown on one visit and
    // not on the next.
    if (const std::optional<FaceWord> face = std::exchange(ui.world.taken_description, {})) {
        draw_face(ui.driver, *face, description_place);
    }
}

void draw_crime_page(Ui& ui, TextWindow& window, CrimeId id) {
    const PointerLifted lifted(ui.pointer);
    draw_computer_picture(ui, ComputerPicture::assign, assign_button.top_left());
    draw_computer_picture(ui, ComputerPicture::previous, previous_crime_button.top_left());
    draw_computer_picture(ui, ComputerPicture::next, next_crime_button.top_left());
    draw_face(ui.driver, ui.world[id].victim_face, victim_place);
    draw_criminal_description(ui, ui.world[id]);
    draw_crime_fields(ui, window, id);
    draw_associated_crimes(ui, window, id);
}

} // namespace brackmoor
