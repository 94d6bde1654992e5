/*
 * Picks the person under the selected officer's aim and settles a shot at him. Firing first
 * charges the rating, then a random byte decides between a hit, which fells the target and counts
 * for the officer, and a miss, which provokes a wanted criminal or draws a protest.
 */
#include "police/shooting.h"

#include "citizens/challenge.h"
#include "citizens/pedestrians.h"
#include "citizens/persons.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "world/random.h"
#include "world/saturating.h"

#include <bit>

namespace brackmoor {
namespace {

/// The meter loses the square of this, in per cent.
constexpr int cost_of_a_shot = 1;

void hit(World& world, Events& events, Mobile& person) {
    events.play_sound_effect(person.face_word.is_female() ? Effect::woman_screams
                                                          : Effect::man_screams);
    shoot_down_person(person, down_when_shot_by_officer);
    world.map[person.position].clear(CellFlag::bod);
    add_saturating(get_selected_officer(world).shots_hit, 1);
}

void miss(World& world, Events& events, MobileId id) {
    if (is_wanted_criminal(world, id)) {
        react_to_challenge(world, events, id, get_backup_strength(world, world.selected_officer));
    } else {
        events.show_status_text(pick_one_of_four(world, Text::shot_at_protests));
    }
    events.play_sound_effect(Effect::gunshot);
}

} // namespace

std::optional<MobileId> find_person_in_sights(const World& world, Cell cell) {
    return find_pedestrian(world, cell, {MobileFlag::victim_chosen, MobileFlag::in_custody});
}

void fire_shot(World& world, Events& events, MobileId id) {
    cut_rating(world, cost_of_a_shot);
    // Half of the 256 byte values have an odd number of set bits, so the odds are even: 7, with
    // three bits, hits, and 5, with two, misses.
    if (std::popcount(low_byte(get_random(world))) % 2 != 0) {
        hit(world, events, world[id]);
    } else {
        miss(world, events, id);
    }
}

} // namespace brackmoor
