/*
 * Carries out the orders that move the selected officer or his car, then brings status line, sound
 * and panel into step with the outcome. Walking and driving share one reply, made from the
 * building picked earlier, and go no further when none is picked. Where the world's answer
 * matters, as in driving off or leaving the car, sound and redrawing wait for its success.
 */
#include "orders/movement_orders.h"

#include "police/movement.h"
#include "police/officers.h"
#include "police/patrol_cars.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "traffic/parking.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "world/names.h"

namespace brackmoor {
namespace {

/// The officer answers either way.
std::optional<BuildingId> acknowledge_destination(Ui& ui) {
    // The pick is read but not cleared, so several orders in a row can use the same building.
    const std::optional<BuildingId> building = ui.world.picked_building;
    if (building) {
        print_status_line(ui, ui.texts.get_language_text(Text::on_my_way_to),
                          get_building_name(*building));
    } else {
        print_status_line(ui, "Go to where ?");
    }
    return building;
}

} // namespace

void order_walk_to_destination(Ui& ui) {
    if (const std::optional<BuildingId> building = acknowledge_destination(ui)) {
        walk_to_building(ui.world, *building);
    }
}

void order_drive_to_destination(Ui& ui) {
    const std::optional<BuildingId> building = acknowledge_destination(ui);
    // The reply has been printed by now, even if the drive is then refused.
    if (building && drive_to_building(ui.world, *building)) {
        redraw_orders_panel(ui);
        ui.sound.play_sound_effect(Effect::driving_off);
    }
}

void order_go_to_car(Ui& ui) {
    send_officer_to_car(ui.world, ui.world.selected_officer);
    release_rookies(ui.world);
}

void order_leave_car(Ui& ui) {
    if (leave_car(ui.world, ui.events)) {
        ui.sound.play_sound_effect(Effect::car_door);
        // From here the view follows the officer himself instead of whatever it followed before.
        ui.world.map_view.followed_mobile = person_of(ui.world.selected_officer);
        redraw_orders_panel(ui);
        draw_foot_panel(ui);
    }
}

void order_park_car(Ui& ui) {
    request_pull_in(ui.world, ui.events, get_officer_car(ui.world));
}

void order_siren_on(Ui& ui) {
    switch_siren_on(ui.events, get_officer_car(ui.world));
}

void order_head_direction(Ui& ui, Heading direction) {
    head_in_direction(ui.world, direction);
}

void order_stop(Ui& ui) {
    stop_walking(ui.world);
}

} // namespace brackmoor
