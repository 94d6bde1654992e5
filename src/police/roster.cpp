/*
 * Resets the officers' records and keeps the selection and the map view together; the officers'
 * persons must exist already, since clearing them later would lose the is_officer flag.
 */
#include "police/roster.h"

namespace brackmoor {

void init_officers(World& world) {
    for (const OfficerId officer : all<OfficerId>) {
        world[officer] = {};
        world[officer].menus.base() = make_base_menu(officer == swat_leader);
        world[person_of(officer)].flags.set(MobileFlag::is_officer);
    }
    set_selected_officer(world, OfficerId(0));
}

void set_selected_officer(World& world, OfficerId officer) {
    world.selected_officer = officer;
    world.map_view.followed_mobile = person_of(officer);
    world.map_view.follow_enabled = true;
}

} // namespace brackmoor
