/*
 * Moves a vehicle's crew through their work on foot. A man starts hidden at the vehicle, is placed
 * beside it, walks to a target under a step limit, and is hidden again when he gets in.
 */
#include "police/crewmen.h"

#include "citizens/walking.h"

namespace brackmoor {
namespace {

/// Enough to cross the city three times.
constexpr u16 steps_per_errand = 1500;

} // namespace

void get_out_of(CityMap& map, Mobile& man, const Mobile& vehicle) {
    place_person_beside(map, man, vehicle);
    man.draw_mode = DrawMode::normal;
}

void get_in(CityMap& map, Mobile& man) {
    // `is_crewman_due` stops marking the cell of a hidden man, so his last mark is cleared here.
    map[man.position].clear(CellFlag::bod);
    man.draw_mode = DrawMode::hidden;
}

void init_crewman(Mobile& man, const Mobile& vehicle, u8 step_period, int number) {
    man.flags = {};
    man.position = vehicle.position;
    man.draw_mode = DrawMode::hidden;
    man.sprite_base = Sprite::officer;
    man.quarter_step = static_cast<u8>(number % steps_per_cell);
    man.decide_phase = 1;
    set_staggered_pace(man, step_period, number);
    set_walker_frame(man);
}

bool is_crewman_due(CityMap& map, Mobile& man) {
    if (man.draw_mode != DrawMode::hidden) {
        map[man.position].set(CellFlag::bod);
    }
    return is_step_due(man);
}

void start_errand(Mobile& man, Cell target) {
    set_walk_target(man, target);
    man.timer = steps_per_errand;
}

bool run_errand(World& world, Mobile& man) {
    // Tested before the step, so the call that brings him to the target still returns false and
    // the next one reports it.
    if (is_at_destination(man)) {
        return true;
    }
    if (man.timer != 0) {
        --man.timer;
        step_walker(world, man);
    } else {
        // The old mark must go while his position still names that cell.
        world.map[man.position].clear(CellFlag::bod);
        place_person_at(world.map, man, man.target);
    }
    return false;
}

bool passes_park_check(const CityMap& map, const Mobile& vehicle) {
    // Beside a vehicle heading north the kerb is one cell east, so the cell tested is two cells
    // east.
    const Cell kerb = vehicle.position + step_of(right_of(vehicle.heading));
    return !map.peek(kerb + step_of(Heading::east)).has(CellFlag::park_check);
}

} // namespace brackmoor
