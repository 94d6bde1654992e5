/*
 * Shows the mini-map with a pin for each police and rookie car while the game runs on. Each pass
 * runs a game tick and then moves the pins of cars that have changed cell. As pins are drawn by
 * exclusive-or, the stored cells must match what is on the screen.
 */
#include "screens/notice_board.h"

#include "ui/map_screen.h"
#include "ui/ui.h"
#include "video/picture_layout.h"

namespace brackmoor {
namespace {

constexpr Point mini_map_place{32, 31};
constexpr Point first_cell = mini_map_place + mini_map_margin;

/// The pins on the screen. Drawing one a second time takes it away.
class NoticePins {
public:
    explicit NoticePins(DisplayDriver& driver) : driver_(driver) {}

    void update_notice_pins(const World& world) {
        // The cars are visited in the same order each time, so each keeps its own entry.
        auto* pin = notice_pins_.begin();
        for (const MobileBlock cars : {police_cars, rookie_cars}) {
            for (const MobileId car : cars) {
                move(*pin++, world[car].position);
            }
        }
    }

private:
    void move(std::optional<Cell>& pin, Cell to) {
        if (pin == to) {
            return;
        }
        // A pin not yet drawn has no old dot to take away.
        if (pin) {
            toggle(*pin);
        }
        toggle(to);
        pin = to;
    }

    void toggle(Cell cell) { driver_.xor_marker_dot(first_cell + Point{cell.x, cell.y}); }

    DisplayDriver& driver_;
    std::array<std::optional<Cell>, police_cars.count + rookie_cars.count> notice_pins_{};
};

void draw_notice_board(DisplayDriver& driver) {
    driver.wait_retrace_active();
    // The board is built under a blank palette and appears at once when its own is set at the end.
    driver.blank_palette();
    driver.unpack_picture(Picture::notice_board);
    driver.copy_picture_to_screen();
    driver.draw_mini_map(mini_map_place);
    driver.wait_retrace_active();
    driver.set_picture_palette(PaletteNumber::notice_board);
}

} // namespace

void run_notice_board(Ui& ui) {
    ui.pointer.disable_pointer();
    disable_map_view(ui.world);
    ui.driver.clear_screen();
    draw_notice_board(ui.driver);

    // Made after the board is drawn, since it starts out with no pins on the screen.
    NoticePins pins(ui.driver);
    do {
        ui.ticks.run_game_tick();
        pins.update_notice_pins(ui.world);
    } while (!ui.pointer.check_cancel());
    clear_to_game_palette(ui);
}

} // namespace brackmoor
