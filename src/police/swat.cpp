/*
 * Moves the van and its men through one shared record, world.swat, whose phase runs idle,
 * dispatched, deploying, surrounding, returning and back to idle. The van's update drives it to
 * the leader's car and lets the team out; from then on the men's own states carry the work, and
 * the last man to finish a stage moves things on. The count of arrivals first rises as posts are
 * taken, then serves as a countdown for the marksmen.
 */
#include "police/swat.h"

#include "citizens/persons.h"
#include "citizens/walking.h"
#include "police/crewmen.h"
#include "traffic/driving.h"
#include "traffic/parking.h"
#include "traffic/vehicles.h"
#include "world/buildings.h"

namespace brackmoor {
namespace {

constexpr u8 van_step_period = 6;
constexpr u8 member_step_period = 5;
constexpr MobileBlock marksmen{swat_team.first, 2};

// Ends a call-out, whether the team came back or never got out. With the flag gone the van is no
// longer steered to the leader, and the idle phase lets dispatch_swat_team answer again.
void stand_down(World& world) {
    Mobile& van = world[swat_van];
    unpark_vehicle(world.map, van);
    van.flags.clear({MobileFlag::assigned, MobileFlag::ordered});
    world.swat.phase = SwatPhase::idle;
}

void send_swat_member(World& world, Mobile& member, Cell post) {
    get_out_of(world.map, member, world[swat_van]);
    start_errand(member, post);
    member.state = SwatState::walking_to_post;
}

void deploy_team(World& world, Events& events) {
    const Mobile& van = world[swat_van];
    if (!passes_park_check(world.map, van)) {
        events.report_bad_parking_place();
        return stand_down(world);
    }
    // The building is sought on the van's right: facing north at (10, 20), it tries (11, 20).
    const Cell door = van.position + step_of(right_of(van.heading));
    const auto building = find_building(door);
    if (!building) {
        return stand_down(world);
    }
    const auto corners = get_swat_posts(*building);
    for (const MobileId id : swat_team) {
        const std::size_t post = swat_team.place_of(id);
        // Places 0 to 3 take the corners; the fifth man, at place 4, finds no corner left and
        // covers the door.
        send_swat_member(world, world[id],
                         post < corners.size() ? corners[post] : off_the_edge(door));
    }
    world.swat.door_cell = door;
    world.swat.phase = SwatPhase::deploying;
    world.swat.arrived = 0;
    events.announce_swat_arrival();
}

void drive_swat_van(World& world, Events& events, Mobile& van) {
    const bool is_called_out = van.has(MobileFlag::assigned);
    if (is_called_out) {
        // Aimed afresh at each step of a call-out, because the leader's car may move meanwhile.
        send_vehicle_to(van, world[car_of(swat_leader)].position);
    }
    drive_vehicle(world, events, van);
    if (is_called_out && van.state == VehicleState::parked) {
        deploy_team(world, events);
    }
}

void walk_to_post(World& world, Mobile& member) {
    if (!run_errand(world, member)) {
        return;
    }
    member.state = SwatState::at_post;
    if (++world.swat.arrived == swat_team.count) {
        world.swat.phase = SwatPhase::surrounding;
    }
}

void seize_robber(World& world, Events& events, Mobile& marksman) {
    if (!run_errand(world, marksman)) {
        return;
    }
    marksman.state = SwatState::at_post;
    // An officer may have flushed him out or led him away meanwhile.
    const auto robber = world.swat.target;
    // The errand leads to where the robber was when the marksmen were sent, so a shot is fired
    // only if he is on that cell now.
    if (robber && world[*robber].position == marksman.position) {
        world[*robber].notoriety = 0;
        knock_down_person(world[*robber], down_when_shot);
        events.play_sound_effect(Effect::gunshot);
    }
    // From 2, the first marksman leaves 1 and stays put; the second reaches 0 and calls everybody
    // back.
    if (--world.swat.arrived == 0) {
        recall_swat_team(world);
    }
}

void ride_in_swat_van(const World& world, Mobile& member) {
    member.position = world[swat_van].position;
}

void return_to_swat_van(World& world, Mobile& member) {
    if (!run_errand(world, member)) {
        return;
    }
    get_in(world.map, member);
    member.state = SwatState::riding;
    ride_in_swat_van(world, member);
    // Whoever boards last finds all the others riding, and only then does the call-out end.
    for (const MobileId id : swat_team) {
        if (world[id].state != SwatState::riding) {
            return;
        }
    }
    stand_down(world);
}

void step_swat_member(World& world, Events& events, Mobile& member) {
    switch (member.state.as<SwatState>()) {
    case SwatState::riding:
        return ride_in_swat_van(world, member);
    case SwatState::walking_to_post:
        return walk_to_post(world, member);
    case SwatState::at_post:
        return;
    case SwatState::seizing:
        return seize_robber(world, events, member);
    case SwatState::returning:
        return return_to_swat_van(world, member);
    }
}

} // namespace

void init_swat(World& world) {
    world.swat = {};
    Mobile& van = world[swat_van];
    init_roaming_vehicle(world, van, Sprite::swat_van);
    set_pace(van, van_step_period);
    for (const MobileId id : swat_team) {
        world[id] = {};
        world[id].state = SwatState::riding;
        init_crewman(world[id], van, member_step_period, swat_team.countdown_of(id));
    }
}

void update_swat_team(World& world, Events& events) {
    for (const MobileId id : swat_team) {
        if (is_crewman_due(world.map, world[id])) {
            step_swat_member(world, events, world[id]);
            set_walker_frame(world[id]);
        }
    }
}

void update_swat_van(World& world, Events& events) {
    Mobile& van = world[swat_van];
    if (is_step_due(van)) {
        step_vehicle(world, events, van, drive_swat_van);
        set_vehicle_frame(van);
    }
}

void dispatch_swat_team(World& world, Events& events) {
    SwatUnit& swat = world.swat;
    if (swat.phase != SwatPhase::idle) {
        return;
    }
    world[swat_van].flags.set(MobileFlag::assigned);
    swat.phase = SwatPhase::dispatched;
    if (!swat.message_given) {
        swat.message_given = true;
        events.post_message(RadioCode::swat_called);
    }
}

void recall_swat_team(World& world) {
    SwatUnit& swat = world.swat;
    // Before deployment the men are still in the van, and on the way back a second recall would
    // only restart their errands. The count is left as it stands, since deploy_team sets it to 0.
    if (swat.phase != SwatPhase::deploying && swat.phase != SwatPhase::surrounding) {
        return;
    }
    for (const MobileId id : swat_team) {
        start_errand(world[id], swat.door_cell);
        world[id].state = SwatState::returning;
        world[id].heading = Heading::north;
    }
    swat.phase = SwatPhase::returning;
}

std::optional<MobileId> find_robber_in_building(const World& world) {
    // The first man's position tells which building is meant, so the answer depends on where he
    // stands.
    const auto building = find_building(world[swat_team[0]].position);
    if (!building) {
        return std::nullopt;
    }
    for (const MobileId id : criminals) {
        const Mobile& robber = world[id];
        if (robber.crime_kind == CrimeType::armed_robbery &&
            robber.state == CriminalState::hiding &&
            get_building_region(*building).contains(robber.position)) {
            return id;
        }
    }
    return std::nullopt;
}

void send_in_marksmen(World& world, MobileId robber) {
    world.swat.target = robber;
    // Replaces the full count of five, so that seize_robber can count down. The phase stays as it
    // is, which lets the recall at the end go through.
    world.swat.arrived = marksmen.count;
    world[robber].timer = longest_timer;
    for (const MobileId id : marksmen) {
        start_errand(world[id], world[robber].position);
        world[id].state = SwatState::seizing;
    }
}

std::array<Cell, 4> get_swat_posts(BuildingId building) {
    const auto& [corner, width, height] = get_building_region(building);
    // Less one, because a width counts cells: a region 6 by 4 at (20, 30) has its corners at x 20
    // and 25, y 30 and 33, before each is moved off the edge.
    const Cell across{width - 1, 0};
    const Cell down{0, height - 1};
    return {off_the_edge(corner), off_the_edge(corner + across),
            off_the_edge(corner + across + down), off_the_edge(corner + down)};
}

} // namespace brackmoor
