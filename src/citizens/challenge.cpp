/*
 * Decides how a confronted criminal reacts and carries out his flight or shoot-out.
 * react_to_challenge weighs notoriety against backup and sets his state; the later steps of a
 * shoot-out come through shoot_nearby_person, which spends his shots and then sends him fleeing to
 * another zone.
 */
#include "citizens/challenge.h"

#include "citizens/persons.h"
#include "citizens/walking.h"
#include "world/buildings.h"
#include "world/random.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr u8 fleeing_period = 6;
constexpr u8 shots_per_shoot_out = 3;
constexpr Cell gun_range{3, 3};

/// In the order of `Text::reaction_groups`.
enum class Defiance : u8 { gives_up, runs, shoots, rages };

/// It wraps: the most notorious are sometimes too proud to make a fuss.
Defiance defiance_of(const Mobile& criminal, int backup_strength) {
    constexpr int notoriety_per_level = 8;
    constexpr int level_count = number_of(Defiance::rages) + 1;
    // Backup beyond his notoriety counts as no excess. Notoriety 30 against backup 5 leaves 25,
    // and 25 / 8 = 3 means rages; an excess of 32 gives 4, which wraps to gives_up.
    const int excess = std::max(criminal.notoriety - backup_strength, 0);
    return static_cast<Defiance>(excess / notoriety_per_level % level_count);
}

// The criminal flag also rules out the shooter himself.
bool can_be_hit(const Mobile& person) {
    using enum MobileFlag;
    const bool is_indoors = person.draw_mode == DrawMode::hidden;
    return !is_indoors && !is_on_the_ground(person) &&
           !person.flags.has_any({criminal, in_custody, stopped, victim_chosen});
}

// Takes the first match, not the nearest, so an officer is hit only when no pedestrian in range
// qualifies.
std::optional<MobileId> find_person_to_shoot(const World& world, Cell shooter) {
    for (const MobileBlock block : {pedestrians, officers_on_foot}) {
        for (const MobileId id : block) {
            if (is_within(world[id].position, shooter, gun_range) && can_be_hit(world[id])) {
                return id;
            }
        }
    }
    return std::nullopt;
}

// The radio message is built from parts, so their order matters: the code, the building if one is
// found, then the end marker.
void report_officer_down(World& world, Events& events, OfficerId officer) {
    set_officer_available(world, events, officer, false);
    drop_target_person(world, officer);
    events.post_message(RadioCode::officer_down);
    if (const auto building = find_building_wide(world[person_of(officer)].position)) {
        events.post_message(radio_code_of(*building));
    }
    events.post_message(RadioCode::end_of_message);
}

} // namespace

Reaction react_to_challenge(World& world, Events& events, MobileId id, int backup_strength) {
    Mobile& person = world[id];
    if (!person.has(MobileFlag::criminal)) {
        return Reaction::not_a_criminal;
    }
    if (is_on_the_ground(person)) {
        return Reaction::on_the_ground;
    }
    // He may have been hidden indoors after a robbery, so he is made visible before he reacts.
    person.draw_mode = DrawMode::normal;
    const Defiance defiance = defiance_of(person, backup_strength);
    if (defiance == Defiance::gives_up) {
        person.state = CriminalState::walking_to_spot;
        return Reaction::gives_up;
    }
    // The defiance number selects the text group: runs takes the group one after the first. A
    // random line is then drawn from that group.
    events.show_group_text(nth_after(Text::reaction_groups, number_of(defiance)),
                           get_random(world) % text_group_size);
    if (defiance == Defiance::runs) {
        flee_to_other_zone(world, person);
        return Reaction::flees;
    }
    // Both shoots and rages end here; they differ only in the text shown.
    start_shooting(person);
    return Reaction::resists;
}

void flee_to_other_zone(World& world, Mobile& criminal) {
    // If the draw gives his present zone, the next one is taken, wrapping from the last to zone 0,
    // so he does move.
    const ZoneId drawn(low_byte(get_random(world)) % ZoneId::count);
    criminal.Spr_Zone =
        drawn != criminal.Spr_Zone ? drawn : ZoneId((drawn.index + 1) % ZoneId::count);
    const Cell start = zone_origin(criminal.Spr_Zone) + pick_cell_in_square(world, zone_size);
    // Without a hiding place to run to, his target is the cell he stands on.
    set_walk_target(criminal, find_hiding_place(world.map, start).value_or(criminal.position));
    criminal.state = CriminalState::fleeing;
    set_pace(criminal, fleeing_period);
}

void start_shooting(Mobile& criminal) {
    criminal.state = CriminalState::shooting;
    criminal.shots_left = shots_per_shoot_out;
}

void shoot_nearby_person(World& world, Events& events, Mobile& criminal) {
    const auto target = find_person_to_shoot(world, criminal.position);
    // No shot is spent while nobody qualifies, so the shoot-out goes on at his next step.
    if (!target) {
        return;
    }
    shoot_down_person(world[*target], down_when_shot);
    if (officers_on_foot.contains(*target)) {
        report_officer_down(world, events, officer_of(*target));
    }
    events.play_sound_effect(Effect::gunshot);
    // Relies on start_shooting having set a count above zero. With three shots, the third one
    // makes him flee.
    if (--criminal.shots_left == 0) {
        flee_to_other_zone(world, criminal);
    }
}

} // namespace brackmoor
