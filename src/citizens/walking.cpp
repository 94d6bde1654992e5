/*
 * Moves a walker by quarter cells and picks his direction on the way. Once per cell, when his
 * quarter step reaches his own decision phase, he chooses a heading; the step then follows it and
 * reports when a new cell is entered. The map's occupied marks are moved along with him. Frames
 * are set separately, so callers must ask for them after a step.
 */
#include "citizens/walking.h"

#include "world/random.h"

namespace brackmoor {
namespace {

// Follows the two sets of walking images, north-south and then east-west.
constexpr int lying_image = 2 * steps_per_cell;

/// Across his line of motion if that brings him nearer, so he zigzags toward the target.
Heading wished_direction(const Mobile& walker) {
    // Heading east with the target 3 cells east and 2 north, he wishes to go north. Once heading
    // north he wishes to go east, since the columns still differ. He keeps to his line when the
    // other axis is already settled.
    const Cell way = walker.target - walker.position;
    const bool by_row = is_east_west(walker.heading) ? way.y != 0 : way.x == 0;
    if (by_row) {
        return way.y < 0 ? Heading::north : Heading::south;
    }
    return way.x < 0 ? Heading::west : Heading::east;
}

/// None when he has no target, or can neither turn toward it nor go straight on.
std::optional<Heading> steer_toward_target(const CityMap& map, const Mobile& walker) {
    if (walker.has(MobileFlag::has_target)) {
        for (const Heading way : {wished_direction(walker), walker.heading}) {
            if (is_direction_walkable(map, walker, way)) {
                return way;
            }
        }
    }
    return std::nullopt;
}

Heading pick_random_turn(World& world, const Mobile& walker) {
    constexpr std::array left_straight_right{-1, 0, 1};
    // Eight starting points among three turns make the right one a little rarer.
    const std::size_t first = get_random(world) % 8;
    for (std::size_t tried = 0; tried < left_straight_right.size(); ++tried) {
        const std::size_t choice = (first + tried) % left_straight_right.size();
        const Heading turn = turned(walker.heading, left_straight_right[choice]);
        if (is_direction_walkable(world.map, walker, turn)) {
            return turn;
        }
    }
    // Turning back is left for a dead end, where none of the three turns can be walked.
    return reverse_of(walker.heading);
}

Heading choose_walk_direction(World& world, const Mobile& walker) {
    // Between decision cells he just goes straight on. A target therefore counts only on a
    // decision cell or where the way ahead is blocked.
    if (!world.map[walker.position].has(CellFlag::deca) &&
        is_direction_walkable(world.map, walker, walker.heading)) {
        return walker.heading;
    }
    const auto way = steer_toward_target(world.map, walker);
    return way ? *way : pick_random_turn(world, walker);
}

} // namespace

void set_walk_target(Mobile& walker, Cell target) {
    walker.target = target;
    walker.flags.clear(MobileFlag::stopped);
    walker.flags.set(MobileFlag::has_target);
}

bool is_direction_walkable(const CityMap& map, const Mobile& walker, Heading direction) {
    return map.peek(walker.position + step_of(direction)).has(CellFlag::walk);
}

bool step_walker(World& world, Mobile& walker) {
    if (walker.quarter_step == walker.decide_phase) {
        walker.heading = choose_walk_direction(world, walker);
    }
    const Cell step = step_of(walker.heading);
    // One part of the step is zero, so this adds 1 going east or south and takes 1 going west or
    // north.
    const int quarter = walker.quarter_step + step.x + step.y;
    // With four quarters to a cell, 4 becomes 0 and -1 becomes 3. The mask needs a power of two,
    // and a changed value below means that he crossed into the next cell.
    walker.quarter_step = static_cast<u8>(quarter & (steps_per_cell - 1));
    if (quarter == walker.quarter_step || !is_on_map(walker.position + step)) {
        return false;
    }
    // The mark is one bit, so it goes even if somebody else still stands there.
    world.map[walker.position].clear(CellFlag::bod);
    place_person_at(world.map, walker, walker.position + step);
    return true;
}

void set_walker_frame(Mobile& walker) {
    const int stride =
        (is_east_west(walker.heading) ? steps_per_cell : 0) + walker.quarter_step % steps_per_cell;
    // Lying comes first, so a drunk on the ground is shown lying and not walking.
    if (is_on_the_ground(walker)) {
        show_image(walker, lying_image);
    } else if (walker.has(MobileFlag::drunk)) {
        walker.frame = Sprite::drunk + stride;
    } else {
        show_image(walker, stride);
    }
}

void place_person_at(CityMap& map, Mobile& person, Cell cell) {
    person.position = cell;
    map[cell].set(CellFlag::bod);
}

void place_person_beside(CityMap& map, Mobile& person, const Mobile& other) {
    // Tries the right, behind, the left and finally straight ahead of the other person.
    for (int turns = 1; turns <= 4; ++turns) {
        person.heading = turned(other.heading, turns);
        const Cell side = other.position + step_of(person.heading);
        if (is_pavement(map.peek(side))) {
            place_person_at(map, person, side);
            return;
        }
    }
    // The last try left him with the other's own heading, so it is set anew.
    person.heading = right_of(other.heading);
    place_person_at(map, person, other.position);
}

} // namespace brackmoor
