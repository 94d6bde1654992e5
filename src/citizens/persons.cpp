/*
 * Handles the changes of fortune that citizens share, whichever code causes them. Identities are
 * drawn at random until unique, both at the start and when a record is reused for a newcomer.
 * Knocking somebody down sets a timer that recover_from_knockdown runs off in his later steps.
 * Officers refer to people by id, so reusing a record or letting someone go must also settle the
 * officer's target.
 */
#include "citizens/persons.h"

#include "citizens/walking.h"
#include "world/random.h"

namespace brackmoor {
namespace {

constexpr int cost_of_getting_up_unaided = 10;

NameWord pick_name_word(World& world) {
    return {static_cast<u16>(get_random(world) & NameWord::used_bits)};
}

/// Draws until the word differs from that of every other person of `others`.
template <typename Word>
void assign_unique(World& world, MobileId id, MobileBlock others, Word Mobile::*field,
                   Word (*pick)(World&)) {
    // The draw is stored in the record before it is tested, so the person himself has to be
    // skipped or every word would seem taken.
    const auto is_taken = [&](Word word) {
        for (const MobileId other : others) {
            if (other != id && world[other].*field == word) {
                return true;
            }
        }
        return false;
    };
    do {
        world[id].*field = pick(world);
    } while (is_taken(world[id].*field));
}

void assign_identity(World& world, MobileId id, MobileBlock others) {
    assign_unique(world, id, others, &Mobile::face_word, pick_face_word);
    assign_unique(world, id, others, &Mobile::name_word, pick_name_word);
}

} // namespace

void assign_identities(World& world) {
    for (const MobileId id : named_persons) {
        // Each person is compared with those before him, whose words are already settled. The
        // first has nobody to differ from and keeps his first draw.
        assign_identity(world, id, {named_persons.first, named_persons.place_of(id)});
    }
}

void respawn_person(World& world, MobileId id) {
    // The record is about to become somebody else, so no officer may go on pursuing it.
    for (OfficerRecord& officer : world.officer_table) {
        if (officer.target_person == id) {
            officer.target_person.reset();
        }
    }
    Mobile& person = world[id];
    // Everything else goes, such as being stopped, in custody or on the way to a target.
    person.flags.keep_only({MobileFlag::criminal, MobileFlag::drunk});
    person.notoriety = 0;
    person.state = PersonState::walking;
    place_person_at(world.map, person, respawn_cell);
    set_walker_frame(person);
    assign_identity(world, id, named_persons);
}

void knock_down_person(Mobile& person, u16 steps) {
    person.state = PersonState::lying;
    person.timer = steps;
    person.draw_mode = DrawMode::normal;
}

void shoot_down_person(Mobile& person, u16 steps) {
    knock_down_person(person, steps);
    set_walker_frame(person);
}

void recover_from_knockdown(World& world, Mobile& person) {
    // The timer is lowered before the test, so it must start at 1 or more; a count of 1 ends at
    // the next step.
    if (--person.timer == 0) {
        person.state = PersonState::walking;
        subtract_rating(world, cost_of_getting_up_unaided);
    }
}

void set_officer_available(World& world, Events& events, OfficerId officer, bool available) {
    world[officer].available = available;
    const MenuLevel& shown = world[world.selected_officer].menus.shown();
    // A menu that opens with the first officer is the one with the heads. Other menus do not show
    // availability and need no redraw.
    if (shown.front() == MenuItem::first_officer && world.map_view.is_on()) {
        events.orders_changed();
    }
}

void drop_target_person(World& world, OfficerId officer) {
    std::optional<MobileId>& target = world[officer].target_person;
    if (!target) {
        return;
    }
    Mobile& person = world[*target];
    person.flags.clear({MobileFlag::stopped, MobileFlag::in_custody, MobileFlag::arrested});
    // Just a prisoner was hidden and held by his state. Somebody lying on the ground, for
    // instance, goes on lying there.
    if (person.state == PersonState::prisoner) {
        person.state = PersonState::walking;
        person.draw_mode = DrawMode::normal;
    }
    target.reset();
}

} // namespace brackmoor
