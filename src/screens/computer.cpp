/*
 * Runs a visit to the police computer, which returns only when the player cancels. It picks a
 * crime to open with, and then each pass runs an idle tick and turns a confirmed click into the
 * next page to draw. Choosing an investigator is a loop of its own inside that one. The crime on
 * show is kept in `world.computer_crime`, from which a later visit starts.
 */
#include "screens/computer.h"

#include "screens/crime_page.h"
#include "ui/map_screen.h"
#include "ui/officer_panel.h"
#include "ui/text_window.h"
#include "ui/ui.h"
#include "video/picture_layout.h"

namespace brackmoor {
namespace {

constexpr WindowColours computer_colours{colours::white, colours::black};

/// The nine officers, and then the way back.
constexpr ButtonGrid investigator_icons{{0, 176}, icon_size, OfficerId::count + 1};

/// The first active crime met on going round the table from `from`, which itself comes last.
std::optional<CrimeId> find_active_crime(const World& world, CrimeId from, int direction) {
    // Adding the count keeps the left side of `%` from going negative. In a table of 10, going
    // back from 0 gives (0 + 10 - 1) % 10 = 9 first, and the tenth step gives 0 again.
    for (int step = 1; step <= CrimeId::count; ++step) {
        const CrimeId id((from.index + CrimeId::count + step * direction) % CrimeId::count);
        if (world[id].is_active()) {
            return id;
        }
    }
    return std::nullopt;
}

std::optional<CrimeId> choose_computer_crime(const World& world) {
    if (world.computer_crime && world[*world.computer_crime].is_active()) {
        // The selected officer's own crime takes precedence over the one last shown.
        return world[world.selected_officer].crime.value_or(*world.computer_crime);
    }
    // One step on from the last id wraps to 0, so the table is searched from its start.
    return find_active_crime(world, CrimeId(CrimeId::count - 1), +1);
}

void draw_investigator_icons(Ui& ui) {
    const PointerLifted lifted(ui.pointer);
    for (int button = 0; button < investigator_icons.columns; ++button) {
        const Point place = investigator_icons.place_of(button);
        const MenuItem item =
            button < OfficerId::count ? nth_after(MenuItem::first_officer, button) : MenuItem::back;
        // Clears from the top of the page's buttons, at 168, although the icons start at 176.
        // Otherwise a strip of buttons and faces would remain above them.
        ui.driver.clear_block_32x32({place.x, next_crime_button.top});
        ui.driver.draw_icon_at(resolve_icon(ui.world, item), place);
    }
}

void assign_investigator(Ui& ui, CrimeId crime) {
    draw_investigator_icons(ui);
    for (;;) {
        ui.ticks.run_idle_tick();
        if (ui.pointer.check_cancel()) {
            return;
        }
        const std::optional<int> button = investigator_icons.button_at(ui.pointer.position());
        if (!ui.pointer.check_confirm() || !button) {
            continue;
        }
        if (*button == OfficerId::count) {
            return;
        }
        // An unavailable officer is passed over and the choice stays open. An available one drops
        // the crime he had, as his record holds only one.
        if (OfficerRecord& officer = ui.world[OfficerId(*button)]; officer.available) {
            officer.crime = crime;
            return;
        }
    }
}

/// The crime whose page is to be drawn after a click, if any is.
std::optional<CrimeId> handle_computer_input(Ui& ui, CrimeId shown) {
    const Point pointer = ui.pointer.position();
    if (assign_button.contains(pointer)) {
        assign_investigator(ui, shown);
        // Returned even if nobody was assigned, because the icons have covered the foot of the
        // page and it must be drawn again.
        return shown;
    }
    if (previous_crime_button.contains(pointer)) {
        return find_active_crime(ui.world, shown, -1);
    }
    if (next_crime_button.contains(pointer)) {
        return find_active_crime(ui.world, shown, +1);
    }
    // Built anew from the same world as the drawn page, so its places match the faces on the
    // screen.
    return AssociatedCrimes(ui.world, shown).crime_at(pointer);
}

void browse_crimes(Ui& ui, TextWindow& window, CrimeId shown) {
    draw_computer_frame(ui, window);
    draw_crime_page(ui, window, shown);
    ui.pointer.enable_pointer();
    for (;;) {
        ui.world.computer_crime = shown;
        ui.ticks.run_idle_tick();
        const std::optional<CrimeId> wanted =
            ui.pointer.check_confirm() ? handle_computer_input(ui, shown) : std::nullopt;
        if (wanted) {
            shown = *wanted;
            draw_crime_page(ui, window, shown);
        } else if (ui.pointer.check_cancel()) {
            return;
        }
    }
}

void show_empty_list(Ui& ui, TextWindow& window) {
    window.print_window_text("Calverly Network System");
    window.print_window_newline();
    window.print_window_text("VELAN V1.00");
    window.print_window_newlines(2);
    window.print_window_text("There are no crimes listed on the computer.");
    do {
        ui.ticks.run_idle_tick();
    } while (!ui.pointer.check_cancel());
}

} // namespace

void run_police_computer(Ui& ui) {
    clear_to_game_palette(ui);
    TextWindow window(ui.windows, whole_screen, computer_colours);
    if (const std::optional<CrimeId> crime = choose_computer_crime(ui.world)) {
        browse_crimes(ui, window, *crime);
    } else {
        show_empty_list(ui, window);
    }
    ui.pointer.disable_pointer();
}

} // namespace brackmoor
