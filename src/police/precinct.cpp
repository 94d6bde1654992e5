/*
 * Sets up and updates the precinct's units in a fixed order, in which vehicles come before the
 * crews that start inside them.
 */
#include "police/precinct.h"

#include "police/officers.h"
#include "police/patrol_cars.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "police/services.h"
#include "police/swat.h"

namespace brackmoor {

void init_precinct(World& world) {
    init_police_cars(world);
    init_officers(world);
    init_rookie_cars(world);
    init_rookies(world);
    init_coroner(world);
    init_ambulance(world);
    init_swat(world);
}

void update_precinct(World& world, Events& events) {
    // Cars move before officers, so a riding officer copies the place that his car has just
    // reached.
    update_police_cars(world, events);
    update_officers_on_foot(world, events);
    update_rookies(world);
    update_rookie_cars(world, events);
    update_coroner(world, events);
    update_ambulance(world, events);
    update_swat_team(world, events);
    update_swat_van(world, events);
}

} // namespace brackmoor
