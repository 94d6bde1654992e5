/*
 * Draws the zones as a grid of tiles, each with its number and level, and lets the player move the
 * selected rookie by clicking a tile or step through the rookies with two buttons. The selection
 * is kept in the world, so it outlasts the screen. The ink of a tile follows from where the
 * rookies are, so every change of zone or selection has to redraw both the tile left behind and
 * the new one.
 */
#include "screens/zone_screen.h"

#include "police/rookies.h"
#include "ui/hotspots.h"
#include "ui/map_screen.h"
#include "ui/text_window.h"
#include "ui/ui.h"
#include "video/picture_layout.h"
#include "world/names.h"

namespace brackmoor {
namespace {

// A tile's number in the grid is the index of its zone, for drawing as well as for clicks.
constexpr ButtonGrid zone_tiles{{0, 0}, zone_tile_size, zones_across, zones_across};
constexpr Point number_in_tile{6, 0};
constexpr Point level_in_tile{20, 16};

constexpr Rect tiles_area{0, 0, 320, 160};
constexpr Rect heading_area{0, 164, 320, 16};
constexpr Rect name_area{0, 180, 320, 16};
constexpr Rect previous_button{4, 164, 31, 16};
constexpr Rect next_button{280, 164, 35, 16};

/// How far each button moves through the rookies.
constexpr std::array<Hotspot<int>, 2> zone_hotspots{{{previous_button, -1}, {next_button, +1}}};

/// One more than a hundredth of full scale, so that two digits always do.
constexpr int level_per_cent = 656;

/// The levels cannot change while this screen is up, so a tile is redrawn only for a rookie.
class ZoneScreen {
public:
    // The tile window gets no colours of its own here, because draw_zone_tile sets them before
    // each text.
    explicit ZoneScreen(Ui& ui)
        : ui_(ui), world_(ui.world),
          zone_window_(ui.windows, tiles_area, {}, Opening::over_the_screen),
          name_window_(ui.windows, name_area, ui.traits.zone_caption_colours) {}

    void draw_zone_screen() {
        draw_heading();
        for (const ZoneId zone : all<ZoneId>) {
            draw_zone_tile(zone);
        }
        print_rookie_name();
    }

    void handle_click(Point pointer) {
        // The guard lasts until the function returns, and so covers all the drawing that a click
        // causes.
        const PointerLifted lifted(ui_.pointer);
        if (const std::optional<int> tile = zone_tiles.button_at(pointer)) {
            move_selected_rookie(ZoneId(*tile));
        } else if (const std::optional<int> step = find_hotspot(zone_hotspots, pointer)) {
            select_rookie(*step);
        }
    }

private:
    ZoneId zone_of(RookieId rookie) const { return world_[person_of(rookie)].Spr_Zone; }

    void move_selected_rookie(ZoneId zone) {
        // Must be read before the rookie is moved; afterwards the old zone could no longer be
        // found, and its tile would keep the wrong ink.
        const ZoneId old_zone = zone_of(world_.selected_rookie);
        set_rookie_zone(world_, world_.selected_rookie, zone);
        draw_zone_tile(old_zone);
        draw_zone_tile(zone);
    }

    void select_rookie(int step) {
        const RookieId before = world_.selected_rookie;
        // Adding the count first keeps the sum from going negative: from index 0, a step of -1
        // leads to count - 1, the last rookie, and a step of +1 from there leads back to 0.
        world_.selected_rookie =
            RookieId((before.index + RookieId::count + step) % RookieId::count);
        draw_zone_tile(zone_of(world_.selected_rookie));
        draw_zone_tile(zone_of(before));
        print_rookie_name();
    }

    // The selected rookie takes precedence, so a zone shared with others still gets the selected
    // ink. The loop may meet the selected rookie again, but by then this zone is known not to be
    // theirs.
    Colour ink_of(ZoneId zone) const {
        const BuildTraits::ZoneInks& inks = ui_.traits.zone_inks;
        if (zone_of(world_.selected_rookie) == zone) {
            return inks.selected_rookie;
        }
        for (const RookieId rookie : all<RookieId>) {
            if (zone_of(rookie) == zone) {
                return inks.other_rookie;
            }
        }
        return inks.unpatrolled;
    }

    void draw_zone_tile(ZoneId zone) {
        const Point place = zone_tiles.place_of(zone.index);
        // Rounded down: a level of 32768 shows as 49%, and 65535 as 99%, where a divisor of 655
        // would have given 100 and a third digit.
        const int per_cent = world_.zone_grid[zone.index] / level_per_cent;
        // The image goes first, as it covers the old text of the tile.
        ui_.driver.draw_image({ImageSet::zone_tile}, place);
        zone_window_.set_window_colours({.fg = ink_of(zone)});
        // The cursor counts from the corner of the window, which is also that of the screen, so
        // the place of a tile serves for both image and text.
        zone_window_.set_window_cursor(place + number_in_tile);
        zone_window_.print_window_text(ShortText("Zone ").append_decimal(zone.index + 1, 2));
        zone_window_.set_window_cursor(place + level_in_tile);
        zone_window_.print_window_text(ShortText().append_decimal(per_cent, 2).append('%'));
    }

    void draw_heading() {
        TextWindow heading(ui_.windows, heading_area, ui_.traits.zone_caption_colours);
        heading.print_window_centred("Select rookie");
        // The heading starts at the left edge of the screen and on the same line as the buttons,
        // so their left edges place the labels over the areas that take the clicks.
        heading.set_window_cursor({previous_button.left, 0});
        heading.print_window_text("(prev)");
        heading.set_window_cursor({next_button.left, 0});
        heading.print_window_text("(next)");
    }

    void print_rookie_name() {
        const Mobile& rookie = world_[person_of(world_.selected_rookie)];
        name_window_.clear_window();
        name_window_.print_window_centred(make_person_name(rookie.name_word, rookie.face_word));
    }

    Ui& ui_;
    World& world_;
    TextWindow zone_window_;
    TextWindow name_window_;
};

} // namespace

void run_zone_screen(Ui& ui) {
    ui.pointer.disable_pointer();
    disable_map_view(ui.world);
    // The palette stays blank while the tiles are drawn, and set_zone_palette then brings up the
    // finished screen at once.
    ui.driver.blank_palette();
    ui.driver.clear_screen();

    ZoneScreen screen(ui);
    screen.draw_zone_screen();
    ui.driver.set_zone_palette();
    ui.pointer.enable_pointer();
    for (;;) {
        ui.ticks.run_idle_tick();
        if (ui.pointer.check_confirm()) {
            screen.handle_click(ui.pointer.position());
        } else if (ui.pointer.check_cancel()) {
            break;
        }
    }
    clear_to_game_palette(ui);
}

} // namespace brackmoor
