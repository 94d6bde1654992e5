/*
 * Moves the people on the pavements through a small state machine. Each tick, whoever is due for a
 * step is passed on by his state, or to the criminals' code if he carries that flag, and then gets
 * his new frame. A walker who comes onto a platform waits there, boards a standing train, rides
 * hidden and walks again at another station. The setup must run first, since it gives everyone his
 * pace, phase and identity.
 */
#include "citizens/pedestrians.h"

#include "citizens/criminal_marker.h"
#include "citizens/criminals.h"
#include "citizens/persons.h"
#include "citizens/walking.h"
#include "world/railway.h"
#include "world/random.h"

namespace brackmoor {
namespace {

constexpr u8 sober_step_period = 12;
constexpr u8 drunk_step_period = 13;
constexpr int people_per_drinker = 8;
/// Passengers get off through the northernmost cars.
constexpr int cars_with_doors = 4;

const Track& track_beside(const Mobile& person) {
    // Whoever is not in the west platform's column counts as being on the east side, so this has
    // meaning just for people on a platform or a train. Riders keep their column, so it still
    // finds their track.
    return person.position.x == west_track.platform_column() ? west_track : east_track;
}

/// Whoever comes onto a platform waits for a train, unless he is walking away from the tracks.
bool starts_waiting_for_train(const Mobile& person) {
    const bool on_east_side = person.position.x == east_track.platform_column();
    const Heading away = (on_east_side ? east_track : west_track).platform_side;
    return !person.has(MobileFlag::left_train) && person.heading != away;
}

void walk_pedestrian(World& world, Mobile& person) {
    // Tested before the step, so he stops in the target cell without walking on through it.
    // Nothing here moves a standing person again.
    if (person.has(MobileFlag::has_target) && is_at_destination(person)) {
        person.flags.clear(MobileFlag::has_target);
        person.state = PersonState::standing;
        return;
    }
    // Platforms and drink matter on entering a cell, not at the quarter steps within it.
    if (!step_walker(world, person)) {
        return;
    }
    const CellFlags cell = world.map[person.position];
    if (!cell.has(CellFlag::tali)) {
        // He has left the platform, so the next one he comes to may make him wait again. Until
        // then the flag keeps a passenger from boarding straight after getting off.
        person.flags.clear(MobileFlag::left_train);
    } else if (starts_waiting_for_train(person)) {
        person.state = PersonState::waiting_on_platform;
        return;
    }
    if (cell.has(CellFlag::drnk) && person.has(MobileFlag::drinker)) {
        person.flags.set(MobileFlag::drunk);
        person.step_period = drunk_step_period;
    }
}

void try_board_train(World& world, Mobile& person, const Track& track) {
    const Mobile& train = world[track.train[0]];
    // Rows grow southward from the train's first car. With that car in row 40, a person in row 42
    // stands beside car 2; a negative number means he is north of the train.
    const int car = person.position.y - train.position.y;
    if (train.state != TrainState::standing || car < 0 || car >= track.train.count) {
        return;
    }
    std::size_t station = get_random(world) % station_rows.size();
    // A ride must lead somewhere else, so a draw of the present station becomes the next in the
    // table, and the last wraps to the first.
    if (station_rows[station] == train.position.y) {
        station = (station + 1) % station_rows.size();
    }
    person.station_row = station_rows[station];
    person.state = PersonState::riding_train;
    person.draw_mode = DrawMode::hidden;
    // He no longer stands on the platform, so his cell must not stay marked as occupied.
    world.map[person.position].clear(CellFlag::bod);
}

void wait_on_platform(World& world, Mobile& person) {
    const Track& track = track_beside(person);
    person.heading = reverse_of(track.platform_side);
    // The edge is the last quarter of the cell when he faces east and the first when he faces
    // west. He shuffles up to it without ever leaving his cell.
    const int platform_edge = person.heading == Heading::east ? steps_per_cell - 1 : 0;
    if (person.quarter_step == platform_edge) {
        try_board_train(world, person, track);
    } else {
        person.quarter_step = static_cast<u8>(person.quarter_step + step_of(person.heading).x);
    }
}

void ride_train(World& world, Mobile& person) {
    const Track& track = track_beside(person);
    const Mobile& train = world[track.train[0]];
    // He is carried along with the first car, so his position stays current while he is hidden.
    person.position.y = train.position.y;
    if (train.state != TrainState::standing || train.position.y != person.station_row) {
        return;
    }
    // One of four rows from the first car southward. The sum can run past the map's edge, hence
    // the wrapping below.
    const Cell door{track.platform_column(),
                    train.position.y + get_random(world) % cars_with_doors};
    place_person_at(world.map, person, wrapped(door));
    person.heading = track.platform_side;
    person.state = PersonState::walking;
    person.draw_mode = DrawMode::normal;
    person.flags.set(MobileFlag::left_train);
}

} // namespace

void init_pedestrians(World& world) {
    for (const MobileId id : named_persons) {
        world[id] = {};
    }
    assign_identities(world);
    for (const MobileId id : named_persons) {
        Mobile& person = world[id];
        const int number = named_persons.countdown_of(id);
        set_staggered_pace(person, sober_step_period, number);
        // Neighbours in the numbering start at different quarters, so they do not all choose their
        // way in the same step.
        person.quarter_step = static_cast<u8>(number % steps_per_cell);
        person.decide_phase = person.quarter_step;
        person.sprite_base = Sprite::pedestrian + number % pedestrian_looks * images_per_walker;
        // One random word serves twice: for the heading, and with its high byte for the one in
        // eight who drinks.
        const u16 word = get_random(world);
        person.heading = heading_from(word);
        person.flags.assign(MobileFlag::drinker, high_byte(word) % people_per_drinker == 0);
        person.crime_kind = innocent_kind;
        // The block of named persons is wider than that of the pedestrians; the rest get an
        // identity but no place on the map.
        if (pedestrians.contains(id)) {
            place_person_at_random(world, person);
            set_walker_frame(person);
        }
    }
}

void update_pedestrians(World& world, Events& events) {
    for (const MobileId id : pedestrians) {
        if (is_step_due(world[id])) {
            step_pedestrian(world, events, id);
            set_walker_frame(world[id]);
        }
    }
    update_criminal_marker(world);
}

void step_pedestrian(World& world, Events& events, MobileId id) {
    Mobile& person = world[id];
    // This comes before everything else, so a stopped criminal commits nothing and a stopped man
    // on the ground does not count down.
    if (person.has(MobileFlag::stopped)) {
        return;
    }
    if (person.has(MobileFlag::criminal)) {
        step_criminal(world, events, id);
        return;
    }
    switch (person.state.as<PersonState>()) {
    case PersonState::walking:
        return walk_pedestrian(world, person);
    case PersonState::waiting_on_platform:
        return wait_on_platform(world, person);
    case PersonState::riding_train:
        return ride_train(world, person);
    case PersonState::lying:
        return recover_from_knockdown(world, person);
    case PersonState::standing:
    case PersonState::dead:
    case PersonState::prisoner:
        return;
    }
}

std::optional<MobileId> find_pedestrian(const World& world, Cell cell, MobileFlags passed_over) {
    for (const MobileId id : pedestrians) {
        const Mobile& person = world[id];
        // Riders share the position of their train's first car in the row, so without this test a
        // hidden passenger could be found.
        if (person.position == cell && !is_inside_train(person) &&
            !person.flags.has_any(passed_over)) {
            return id;
        }
    }
    return std::nullopt;
}

void place_person_at_random(World& world, Mobile& person) {
    const Cell start = pick_cell_in_square(world, map_size);
    // The random cell may be unfit to stand on. If the search finds nothing better, he is put
    // there all the same.
    place_person_at(world.map, person, find_standing_room(world.map, start).value_or(start));
}

void set_pedestrian_target(Mobile& person, Cell target) {
    set_walk_target(person, target);
    person.state = PersonState::walking;
}

} // namespace brackmoor
