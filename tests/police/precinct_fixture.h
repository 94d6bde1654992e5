// The police in a small town with nobody else about: one street round the map, along the precinct's
// pavement.
#pragma once

#include "citizens/walking.h"
#include "police/officers.h"
#include "police/patrol_cars.h"
#include "police/precinct.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "police/services.h"
#include "police/swat.h"
#include "support/world_fixture.h"
#include "traffic/driving.h"
#include "traffic/parking.h"
#include "world/buildings.h"

namespace brackmoor {

class PrecinctTest : public WorldTest {
protected:
    /// The precinct's own block. Every building of its row has its door on the street.
    static constexpr BuildingId block{53};
    static constexpr int street_row = 67;
    static constexpr int pavement_row = 68;

    PrecinctTest() {
        for (int x = 0; x < map_size; ++x) {
            draw({x, street_row}, {">", "+"});
        }
        // The top row of this drawing lies on the pavement row. The gap in the row of buildings is
        // the way from the pavement to the door.
        draw(get_building_region(block).corner, {"++++++++++", //
                                                 ".####.###.", //
                                                 ".####.###.", //
                                                 ".####.###.", //
                                                 ".########.", //
                                                 "+........+"});
        init_officers_on_foot(world);
        init_precinct(world);
        enable_map_view(world);
    }

    // Only the precinct is updated, so nothing moves that relies on another part of the game.
    void tick(int count = 1) {
        for (int done = 0; done < count; ++done) {
            update_precinct(world, events);
        }
    }

    // Returns the number of ticks taken, which the timing tests compare, as in 256 * 6.
    template <typename Condition>
    int tick_until(Condition is_done) {
        return repeat_until([&] { tick(); }, is_done, 40'000);
    }

    int tick_until(const Mobile& mobile, MobileState state) {
        return tick_until([&] { return mobile.state == state; });
    }

    // The car may still be parked elsewhere, so it is unparked before it is moved, and it must be
    // driving before it can be asked to pull in.
    void park_at_kerb(Mobile& car, int column) {
        unpark_vehicle(world.map, car);
        shift_vehicle(world.map, car, {column, street_row});
        car.heading = Heading::east;
        car.state = VehicleState::driving;
        request_pull_in(world, events, car);
    }

    // The same number always means the same person: a second call moves him and resets his state
    // and crime kind, so callers set those afterwards. His flags, name and notoriety are not reset
    // here.
    MobileId put_person(int number, Cell cell, PersonState state = PersonState::walking) {
        const MobileId id = pedestrians[number];
        place_person_at(world.map, world[id], cell);
        world[id].state = state;
        world[id].crime_kind = innocent_kind;
        return id;
    }
};

} // namespace brackmoor
