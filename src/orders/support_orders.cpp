/*
 * Carries out the calls for help. Coroner and ambulance share one click loop and one set of
 * replies, and differ only in a Service record that holds their call and their texts. Road blocks
 * use a similar loop, which toggles a block at each clicked cell, and both loops end when the wait
 * returns no cell. Backup and the SWAT team need no cell: the first depends on a free rookie, the
 * second on the team's phase.
 */
#include "orders/support_orders.h"

#include "police/call_outs.h"
#include "police/rookies.h"
#include "police/swat.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "ui/waits.h"
#include "world/road_blocks.h"

namespace brackmoor {
namespace {

/// The coroner or the ambulance, as the player hears from it.
struct Service {
    // Puts the request to the world and reports what was found at the cell; reply turns that into
    // words.
    Finding (*call_to)(World&, Cell);
    Text coming;
    Text not_needed;
    // A function and not a Text, because the coroner has one fixed answer while the ambulance
    // picks one of several at random.
    void (*refer_to_the_other)(Ui&);
    std::string_view too_busy;
};

constexpr Service coroner{
    .call_to = call_coroner_to,
    .coming = Text::coroner_is_coming,
    .not_needed = Text::person_is_alive,
    .refer_to_the_other = [](Ui& ui) { show_status_text(ui, Text::not_dead_yet); },
    .too_busy = "\"Hold on a while. I'm too busy.\"",
};

constexpr Service paramedics{
    .call_to = call_ambulance_to,
    .coming = Text::ambulance_is_coming,
    .not_needed = Text::not_hurt,
    .refer_to_the_other = [](Ui& ui) { show_random_status_text(ui, Text::get_the_coroner_lines); },
    .too_busy = "Woah! I'm too busy right now.",
};

void reply(Ui& ui, const Service& service, Finding finding) {
    switch (finding) {
    case Finding::nobody:
        // An empty cell gets no answer, and call_service goes on waiting for the next click.
        return;
    case Finding::unharmed:
        return show_status_text(ui, service.not_needed);
    case Finding::case_for_the_other:
        return service.refer_to_the_other(ui);
    case Finding::already_queued:
        return show_status_text(ui, Text::already_dealt_with);
    case Finding::queued:
        return show_status_text(ui, service.coming);
    case Finding::queue_full:
        return print_status_line(ui, service.too_busy);
    }
}

void call_service(Ui& ui, const Service& service) {
    show_status_text(ui, Text::point_at_body_prompt);
    while (const std::optional<Cell> clicked = wait_for_map_click(ui, Text::point_at_body_prompt)) {
        const Cell cell = Calc_Map_Ptr(ui.events, *clicked, map_cursor);
        reply(ui, service, service.call_to(ui.world, cell));
    }
    blank_status_line(ui);
}

} // namespace

void order_road_block(Ui& ui) {
    show_status_text(ui, Text::road_block_prompt);
    while (const std::optional<Cell> cell = wait_for_map_click(ui, Text::road_block_prompt)) {
        // The line is blanked only when the toggle succeeds; after a refused cell it is left as it
        // is.
        if (toggle_road_block(ui.world, *cell)) {
            blank_status_line(ui);
        }
    }
    blank_status_line(ui);
}

void order_call_swat(Ui& ui) {
    // The same item calls out or recalls, depending on the phase. A call while the team is
    // dispatched goes to dispatch_swat_team again, and one while it is returning is ignored
    // without a word.
    switch (ui.world.swat.phase) {
    case SwatPhase::idle:
    case SwatPhase::dispatched:
        dispatch_swat_team(ui.world, ui.events);
        return show_status_text(ui, Text::swat_on_its_way);
    case SwatPhase::deploying:
    case SwatPhase::surrounding:
        recall_swat_team(ui.world);
        return show_status_text(ui, Text::swat_recalled);
    case SwatPhase::returning:
        return;
    }
}

void order_call_backup(Ui& ui) {
    const std::optional<RookieId> rookie = find_free_rookie(ui.world);
    if (rookie) {
        assign_rookie(ui.world, *rookie);
    }
    show_status_text(ui, rookie ? Text::rookie_answers : Text::no_rookie_answers);
}

void order_call_coroner(Ui& ui) {
    call_service(ui, coroner);
}

void order_call_ambulance(Ui& ui) {
    call_service(ui, paramedics);
}

} // namespace brackmoor
