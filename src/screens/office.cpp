/*
 * Shows the office picture as a menu: a click is looked up among the hotspots, the screen paired
 * with the one it hits runs to its end, and the office is drawn again, until cancel leads back to
 * the map.
 */
#include "screens/office.h"

#include "screens/computer.h"
#include "screens/notice_board.h"
#include "screens/status_screen.h"
#include "screens/zone_screen.h"
#include "ui/hotspots.h"
#include "ui/officer_panel.h"
#include "ui/ui.h"
#include "ui/waits.h"

namespace brackmoor {
namespace {

using Screen = void (*)(Ui&);

constexpr std::array<Hotspot<Screen>, 8> office_hotspots{{
    {{28, 21, 32, 31}, run_notice_board},
    {{64, 105, 56, 49}, run_police_computer},
    {{72, 157, 78, 16}, run_police_computer},
    {{147, 119, 48, 32}, run_police_computer},
    {{128, 57, 78, 62}, run_status_screen},
    {{176, 157, 62, 22}, run_zone_screen},
    {{138, 35, 25, 22}, run_status_screen},
    {{234, 11, 70, 99}, run_zone_screen},
}};

void draw_office(Ui& ui) {
    ui.pointer.disable_pointer();
    disable_map_view(ui.world);
    ui.driver.unpack_picture(Picture::office);
    ui.driver.show_picture(PaletteNumber::office);
    ui.pointer.enable_pointer();
}

} // namespace

void run_office_screen(Ui& ui) {
    draw_office(ui);
    while (wait_click_or_cancel(ui) == Answer::confirm) {
        if (const std::optional<Screen> run =
                find_hotspot(office_hotspots, ui.pointer.position())) {
            (*run)(ui);
            // The screen that ran may have left its own picture, palette and pointer state behind,
            // so the whole set-up is repeated before the next click.
            draw_office(ui);
        }
    }
    restore_map_screen(ui);
}

} // namespace brackmoor
