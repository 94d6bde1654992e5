#include "orders/suspect_orders.h"

#include "citizens/challenge.h"
#include "citizens/persons.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "police/suspects.h"
#include "police/swat.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "ui/waits.h"
#include "world/random.h"
#include "world/saturating.h"

#include <bit>

namespace brackmoor {
namespace {

// The meter loses the squares of these, in per cent.
constexpr int cost_of_warning_an_innocent = 5;
constexpr int cost_of_a_shot = 1;

/// What a warning divides a criminal's notoriety by.
constexpr u8 warning_effect = 8;

/// The first pedestrian on `cell` who is not on a train and has none of the flags.
std::optional<MobileId> find_pedestrian(const World& world, Cell cell,
                                        MobileFlags passed_over = {}) {
    for (const MobileId id : pedestrians) {
        const Mobile& person = world[id];
        if (person.position == cell && !is_inside_train(person) &&
            !person.flags.has_any(passed_over)) {
            return id;
        }
    }
    return std::nullopt;
}

/// The suspect menu may have been left open while he got into his car, or he may have been shot.
bool check_can_deal_with_people(Ui& ui) {
    const bool can = can_deal_with_people(ui.world);
    if (!can) {
        ui.sound.play_sound_effect(Effect::refusal);
    }
    return can;
}

Answer identify_people_at_pointer(Ui& ui) {
    for (const MobileBlock persons : {named_persons, officers_on_foot}) {
        for (const MobileId id : persons) {
            if (ui.world[id].position != get_map_cursor(ui.world)) {
                continue;
            }
            draw_face_in_panel(ui, id);
            if (wait_click_or_cancel(ui) == Answer::cancel) {
                return Answer::cancel;
            }
        }
    }
    return Answer::confirm;
}

void warn_held_person(Ui& ui, MobileId id) {
    World& world = ui.world;
    Mobile& person = world[id];
    if (!person.has(MobileFlag::stopped)) {
        release_target_person(world);
        show_status_text(ui, Text::warn_whom);
    } else if (person.state == PersonState::dead) {
        show_random_status_text(ui, Text::get_the_coroner_lines);
    } else if (is_wanted_criminal(world, id)) {
        person.notoriety /= warning_effect;
        release_target_person(world);
        show_random_status_text(ui, Text::warnings_to_criminal);
    } else {
        cut_rating(world, cost_of_warning_an_innocent);
        release_target_person(world);
        show_random_status_text(ui, Text::warned_protests);
        add_saturating(get_selected_officer(world).warnings, 1);
    }
}

void order_marksmen_in(Ui& ui) {
    if (const std::optional<MobileId> robber = find_robber_in_building(ui.world)) {
        send_in_marksmen(ui.world, *robber);
    } else {
        show_status_text(ui, Text::no_robbery_here);
    }
}

void hit(Ui& ui, Mobile& person) {
    ui.sound.play_sound_effect(person.face_word.is_female() ? Effect::woman_screams
                                                            : Effect::man_screams);
    shoot_down_person(person, down_when_shot_by_officer);
    ui.world.map[person.position].clear(CellFlag::bod);
    add_saturating(get_selected_officer(ui.world).shots_hit, 1);
}

void miss(Ui& ui, MobileId id) {
    if (is_wanted_criminal(ui.world, id)) {
        react_to_challenge(ui.world, ui.events, id,
                           get_backup_strength(ui.world, ui.world.selected_officer));
    } else {
        show_random_status_text(ui, Text::shot_at_protests);
    }
    ui.sound.play_sound_effect(Effect::gunshot);
}

void shoot_at_person(Ui& ui, MobileId id) {
    Mobile& person = ui.world[id];
    if (is_on_the_ground(person)) {
        show_status_text(ui, person.state == PersonState::dead ? Text::already_dead
                                                               : Text::already_wounded);
        return;
    }
    if (ui.traits.clicks_before_a_shot) {
        ui.sound.play_sound_effect(Effect::click);
    }
    cut_rating(ui.world, cost_of_a_shot);
    if (std::popcount(low_byte(get_random(ui.world))) % 2 != 0) {
        hit(ui, person);
    } else {
        miss(ui, id);
    }
}

void order_shoot(Ui& ui) {
    constexpr MobileFlags never_shot_at{MobileFlag::victim_chosen, MobileFlag::in_custody};
    show_status_text(ui, Text::shoot_prompt);
    while (const std::optional<Cell> cell = wait_for_map_click(ui)) {
        if (const std::optional<MobileId> id = find_pedestrian(ui.world, *cell, never_shot_at)) {
            shoot_at_person(ui, *id);
        }
    }
}

} // namespace

void order_identify_person(Ui& ui) {
    show_status_text(ui, Text::identify_prompt);
    while (wait_for_map_click(ui)) {
        if (identify_people_at_pointer(ui) == Answer::cancel) {
            return; // with the face still in the box, to compare others with
        }
        clear_portrait_box(ui);
    }
    blank_status_line(ui);
}

void order_approach_suspect(Ui& ui) {
    if (!check_can_deal_with_people(ui)) {
        return;
    }
    show_status_text(ui, Text::approach_prompt);
    while (const std::optional<Cell> cell = wait_for_map_click(ui)) {
        if (!check_can_deal_with_people(ui)) {
            break;
        }
        const std::optional<MobileId> id = find_pedestrian(ui.world, *cell);
        if (id && approach_person(ui.world, ui.events, *id)) {
            return;
        }
    }
    blank_status_line(ui);
}

void order_take_description(Ui& ui) {
    const std::optional<MobileId> target = get_selected_officer(ui.world).target_person;
    if (target && ui.world[*target].has(MobileFlag::stopped)) {
        ui.world.taken_description = ui.world[*target].face_word;
        show_status_text(ui, Text::description_taken);
    } else {
        show_status_text(ui, Text::describe_whom);
    }
}

void order_warn(Ui& ui) {
    const std::optional<MobileId> target = get_selected_officer(ui.world).target_person;
    if (!target) {
        show_status_text(ui, Text::warn_whom);
    } else if (get_officer_person(ui.world).state == OfficerState::holding) {
        warn_held_person(ui, *target);
    }
    release_rookies(ui.world);
}

void order_arrest(Ui& ui) {
    World& world = ui.world;
    const std::optional<MobileId> target = get_selected_officer(world).target_person;
    if (!target || world[*target].state == PersonState::dead) {
        show_status_text(ui, Text::arrest_whom);
    } else if (get_officer_person(world).state == OfficerState::approaching) {
        return;
    } else if (!world[*target].has(MobileFlag::stopped)) {
        release_target_person(world);
        show_status_text(ui, Text::arrest_whom);
    } else if (check_can_deal_with_people(ui)) {
        arrest_target(world);
        release_rookies(world);
        show_random_status_text(ui, Text::arrest_lines);
    }
}

void order_open_fire(Ui& ui) {
    if (ui.world.selected_officer == swat_leader && ui.world.swat.phase == SwatPhase::surrounding) {
        order_marksmen_in(ui);
    } else {
        order_shoot(ui);
    }
}

} // namespace brackmoor
