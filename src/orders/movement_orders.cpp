#include "orders/movement_orders.h"

#include "citizens/walking.h"
#include "police/officers.h"
#include "police/patrol_cars.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "police/suspects.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "world/buildings.h"
#include "world/names.h"

namespace brackmoor {
namespace {

/// As far as a driver can be sent before the other way round the map becomes the shorter one.
constexpr int direction_order_distance = map_size / 2 - 1;

/// The officer answers either way.
std::optional<BuildingId> acknowledge_destination(Ui& ui) {
    const std::optional<BuildingId> building = ui.world.picked_building;
    if (building) {
        print_status_line(ui, ui.texts.get_language_text(Text::on_my_way_to),
                          get_building_name(*building));
    } else {
        print_status_line(ui, "Go to where ?");
    }
    return building;
}

bool is_free_on_foot(const Mobile& person) {
    return !is_riding(person) && !is_escorting(person);
}

} // namespace

void order_walk_to_destination(Ui& ui) {
    if (const std::optional<BuildingId> building = acknowledge_destination(ui)) {
        Mobile& person = get_officer_person(ui.world);
        set_walk_target(person, off_the_edge(get_building_region(*building).corner));
        person.state = OfficerState::walking;
    }
}

void order_drive_to_destination(Ui& ui) {
    const std::optional<BuildingId> building = acknowledge_destination(ui);
    if (!building) {
        return;
    }
    Mobile& car = get_officer_car(ui.world);
    send_vehicle_to(car, get_building_door(*building));
    car.flags.clear(MobileFlag::return_to_carpark);
    if (car.state == VehicleState::parked) {
        unpark_vehicle(ui.world.map, car);
        add_menu_item(get_selected_officer(ui.world).menus.shown(), MenuItem::park);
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
    Mobile& person = get_officer_person(ui.world);
    if (person.state == OfficerState::riding) {
        Mobile& car = get_officer_car(ui.world);
        unpark_vehicle(ui.world.map, car);
        send_vehicle_to(car, wrapped(car.position + step_of(direction) * direction_order_distance));
    } else if (is_free_on_foot(person)) {
        release_target_person(ui.world);
        person.state = OfficerState::walking;
        person.flags.clear(MobileFlag::stopped);
        ui.world.direction_order = direction;
    }
}

void order_stop(Ui& ui) {
    if (Mobile& person = get_officer_person(ui.world); is_free_on_foot(person)) {
        release_target_person(ui.world);
        person.state = OfficerState::walking;
        person.flags.set(MobileFlag::stopped);
    }
}

} // namespace brackmoor
