/*
 * Plays one shift from a start in Calverly and keeps copies of the world along the way. The
 * register is filled first, since the calls that follow use the first crime's building. Then the
 * city runs on, and a copy is taken every 150 ticks. This is done once, on the first request, and
 * later callers get the same copies.
 */
#include "fuzz/busy_shift.h"

#include "citizens/persons.h"
#include "police/officers.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "police/services.h"
#include "police/suspects.h"
#include "police/swat.h"
#include "support/calverly.h"
#include "support/recorded_events.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/buildings.h"

namespace brackmoor {
namespace {

constexpr int moment_count = 64;
constexpr int ticks_between_moments = 150;
constexpr OfficerId arresting_officer{0};
constexpr MobileId casualty = officers_on_foot[8];

void fill_the_register(World& world, Events& events) {
    for (const MobileId id : criminals) {
        world[id].crime_delay = 0;
    }
    // Crimes have to come up in play, so the city runs until four are active at once.
    while (count_active_crimes(world) < 4) {
        run_world_tick(world, events);
    }
    world[CrimeId(0)].type = CrimeType::armed_robbery;
    // One criminal now stands behind the first two crimes.
    world[CrimeId(1)].criminal = world[CrimeId(0)].criminal;
}

void call_out_everybody(World& world, Events& events) {
    for (const MobileId id : MobileBlock{criminals.count, 4}) {
        world[id].state = PersonState::dead;
        queue_for_coroner(world, id);
    }
    for (const MobileId id : {casualty, criminals[1], criminals[2]}) {
        shoot_down_person(world[id], down_when_shot);
        queue_for_ambulance(world, id);
    }
    assign_rookie(world, RookieId(0));
    approach_person(world, events, criminals[0]);
    send_officer_to_car(world, swat_leader);
    unpark_vehicle(world.map, world[car_of(swat_leader)]);
    send_vehicle_to(world[car_of(swat_leader)], get_building_door(world[CrimeId(0)].building));
    dispatch_swat_team(world, events);
}

std::vector<World> play_busy_shift() {
    World world = start_in_calverly(1);
    RecordedEvents events;
    fill_the_register(world, events);
    call_out_everybody(world, events);
    std::vector<World> moments;
    for (int moment = 0; moment < moment_count; ++moment) {
        // Copied before the ticks, so the first moment is at tick 0 of this loop and the last at
        // 63 * 150 = 9450.
        moments.push_back(world);
        // Only the copy has its selected officer changed, by turns; the running world keeps its
        // own for the arrest below.
        set_selected_officer(moments.back(), moment % 2 == 0 ? arresting_officer : swat_leader);
        if (moment % 4 == 0 && get_officer_person(world).state == OfficerState::holding) {
            arrest_target(world);
        }
        for (int tick = 0; tick < ticks_between_moments; ++tick) {
            run_world_tick(world, events);
        }
    }
    return moments;
}

} // namespace

const std::vector<World>& get_busy_shift() {
    static const std::vector<World> moments = play_busy_shift();
    return moments;
}

} // namespace brackmoor
