// The top of the map screen: the view of the city, its street lamps, and the clock below it.
#pragma once

namespace brackmoor {

struct Ui;

/// Composes the next picture of the view, out of sight.
void prepare_map_view(Ui& ui);
/// Puts that picture on the screen.
void refresh_map_view(Ui& ui);
/// Moves the view by one cell if the last key pressed was a scrolling key. The game has no use for
/// it at present.
void scroll_view_by_keys(Ui& ui);

/// Redraws those parts of "07:00 Mon, 01st Jan" that have changed.
void draw_clock(Ui& ui);

/// The map screen's colours, with the lamps as the hour has them.
void set_game_palette(Ui& ui);
void reapply_street_lights(Ui& ui);
/// Wipes a full screen away: black, without the pointer, in the map screen's colours.
void clear_to_game_palette(Ui& ui);

} // namespace brackmoor
