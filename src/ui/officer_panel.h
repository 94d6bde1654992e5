// The bottom of the map screen: the selected officer's picture, his portrait, the box for faces,
// and the icons of his orders.
#pragma once

#include "ui/hotspots.h"
#include "video/picture_layout.h"
#include "world/ids.h"
#include "world/menus.h"

namespace brackmoor {

struct Ui;
struct World;

inline constexpr ButtonGrid icon_panel_geometry{{192, 120}, icon_size, 4, 3};

/// The icon to draw for `item`: an unavailable officer's head is hashed over.
int resolve_icon(const World& world, MenuItem item);

void redraw_orders_panel(Ui& ui);
void highlight_panel_cell(Ui& ui, int cell);
void unhighlight_panel_cell(Ui& ui, int cell);
/// Shows all the icons side by side until Space is pressed. The game has no use for it at present.
void draw_icon_sheet(Ui& ui);

// The street or the car's dashboard, unless the ticker has the place. The first shows whichever
// suits the selected officer.
void draw_officer_panel(Ui& ui);
void draw_foot_panel(Ui& ui);
void draw_car_panel(Ui& ui);

/// Shows an officer's portrait or a citizen's face in the box.
void draw_face_in_panel(Ui& ui, MobileId person);
void clear_portrait_box(Ui& ui);

/// Draws all of it for the selected officer, names him, and turns the map view on.
void show_officer_panel(Ui& ui);
/// Selects `officer`, whether or not he is available, and closes the menu that he was left in.
void switch_to_officer(Ui& ui, OfficerId officer);
/// After a full screen.
void restore_map_screen(Ui& ui);

} // namespace brackmoor
