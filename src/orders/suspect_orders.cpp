/*
 * Carries out the orders aimed at people. Identifying, approaching and shooting ask for clicks and
 * look for somebody there, over and over until the wait returns no cell or the order is settled.
 * Description, warning and arrest ask for no click but act on the selected officer's
 * target_person, and ask the player whom he means when there is none. Approach and arrest also
 * check that the officer is fit to deal with people, and sound a refusal if not.
 */
#include "orders/suspect_orders.h"

#include "citizens/pedestrians.h"
#include "police/rookies.h"
#include "police/roster.h"
#include "police/shooting.h"
#include "police/suspects.h"
#include "police/swat.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "ui/waits.h"

namespace brackmoor {
namespace {

/// The suspect menu may have been left open while he got into his car, or he may have been shot.
bool check_can_deal_with_people(Ui& ui) {
    const bool can = can_deal_with_people(ui.world);
    if (!can) {
        ui.sound.play_sound_effect(Effect::refusal);
    }
    return can;
}

// Goes through the named persons and then the officers on foot, showing a face for each one at the
// map cursor and waiting after it. With three people on one cell, two confirms lead to the third
// face; a cancel at any of them skips the rest and ends the whole order. An empty cell counts as
// confirmed.
Answer identify_people_at_pointer(Ui& ui) {
    for (const MobileBlock persons : {named_persons, officers_on_foot}) {
        for (const MobileId id : persons) {
            if (ui.world[id].position != get_map_cursor(ui.world)) {
                continue;
            }
            draw_face_in_panel(ui, id);
            if (wait_click_or_cancel(ui, Text::identify_prompt) == Answer::cancel) {
                return Answer::cancel;
            }
        }
    }
    return Answer::confirm;
}

void order_marksmen_in(Ui& ui) {
    if (const std::optional<MobileId> robber = find_robber_in_building(ui.world)) {
        send_in_marksmen(ui.world, *robber);
    } else {
        show_status_text(ui, Text::no_robbery_here);
    }
}

void shoot_at_person(Ui& ui, MobileId id) {
    const Mobile& person = ui.world[id];
    // Nobody on the ground is shot at again; the player is told whether the person is dead or
    // wounded.
    if (is_on_the_ground(person)) {
        show_status_text(ui, person.state == PersonState::dead ? Text::already_dead
                                                               : Text::already_wounded);
        return;
    }
    if (ui.traits.clicks_before_a_shot) {
        ui.sound.play_sound_effect(Effect::click);
    }
    fire_shot(ui.world, ui.events, id);
}

void order_shoot(Ui& ui) {
    show_status_text(ui, Text::shoot_prompt);
    while (const std::optional<Cell> cell = wait_for_map_click(ui, Text::shoot_prompt)) {
        // A click with nobody in the sights fires nothing, and the loop asks for another.
        if (const std::optional<MobileId> id = find_person_in_sights(ui.world, *cell)) {
            shoot_at_person(ui, *id);
        }
    }
}

} // namespace

void order_identify_person(Ui& ui) {
    show_status_text(ui, Text::identify_prompt);
    while (wait_for_map_click(ui, Text::identify_prompt)) {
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
    while (const std::optional<Cell> cell = wait_for_map_click(ui, Text::approach_prompt)) {
        // Asked again after each click, since the officer's condition may have changed during the
        // wait.
        if (!check_can_deal_with_people(ui)) {
            break;
        }
        const std::optional<MobileId> id = find_pedestrian(ui.world, *cell);
        // A miss or a failed approach leads to another click. Success returns at once and so skips
        // the blanking of the status line below.
        if (id && approach_person(ui.world, ui.events, *id)) {
            return;
        }
    }
    blank_status_line(ui);
}

void order_take_description(Ui& ui) {
    const std::optional<MobileId> target = get_selected_officer(ui.world).target_person;
    // Having a target is not enough: the person must have been stopped.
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
        warn_held_person(ui.world, ui.events, *target);
    }
    // The rookies are let go in every case, even when there was nobody to warn.
    release_rookies(ui.world);
}

void order_arrest(Ui& ui) {
    World& world = ui.world;
    const std::optional<MobileId> target = get_selected_officer(world).target_person;
    // The order of these tests matters. A missing or dead target is ruled out first, so the later
    // branches can use it; an officer still approaching is then left alone, before the test for a
    // stopped person could drop the target he is walking to.
    if (!target || world[*target].state == PersonState::dead) {
        show_status_text(ui, Text::arrest_whom);
    } else if (get_officer_person(world).state == OfficerState::approaching) {
        return;
    } else if (!world[*target].has(MobileFlag::stopped)) {
        // The target is given up here, so the officer no longer holds on to somebody who has not
        // been stopped.
        release_target_person(world);
        show_status_text(ui, Text::arrest_whom);
    } else if (check_can_deal_with_people(ui)) {
        arrest_target(world);
        release_rookies(world);
        show_random_status_text(ui, Text::arrest_lines);
    }
}

void order_open_fire(Ui& ui) {
    // Both conditions are needed: in any other phase the leader shoots by clicks like the other
    // officers.
    if (ui.world.selected_officer == swat_leader && ui.world.swat.phase == SwatPhase::surrounding) {
        order_marksmen_in(ui);
    } else {
        order_shoot(ui);
    }
}

} // namespace brackmoor
