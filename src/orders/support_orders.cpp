#include "orders/support_orders.h"

#include "police/rookies.h"
#include "police/services.h"
#include "police/swat.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "ui/waits.h"
#include "world/road_blocks.h"

namespace brackmoor {
namespace {

/// The coroner or the ambulance, as the player hears from it.
struct Service {
    PersonState fetches;
    CallResult (*queue)(World&, MobileId);
    Text coming;
    Text not_needed;
    void (*refer_to_the_other)(Ui&);
    std::string_view too_busy;
};

constexpr Service coroner{
    .fetches = PersonState::dead,
    .queue = queue_for_coroner,
    .coming = Text::coroner_is_coming,
    .not_needed = Text::person_is_alive,
    .refer_to_the_other = [](Ui& ui) { show_status_text(ui, Text::not_dead_yet); },
    .too_busy = "\"Hold on a while. I'm too busy.\"",
};

constexpr Service paramedics{
    .fetches = PersonState::lying,
    .queue = queue_for_ambulance,
    .coming = Text::ambulance_is_coming,
    .not_needed = Text::not_hurt,
    .refer_to_the_other = [](Ui& ui) { show_random_status_text(ui, Text::get_the_coroner_lines); },
    .too_busy = "Woah! I'm too busy right now.",
};

enum class Finding : u8 {
    nobody,
    unharmed,
    case_for_the_other,
    already_queued,
    queued,
    queue_full
};

/// Queues everybody on `cell` whom the service fetches, and finds the one thing to say about it.
Finding scan_cell(World& world, const Service& service, MobileBlock persons, Cell cell) {
    Finding finding = Finding::nobody;
    for (const MobileId id : persons) {
        const Mobile& person = world[id];
        if (person.position != cell) {
            continue;
        }
        Finding now = is_on_the_ground(person) ? Finding::case_for_the_other : Finding::unharmed;
        if (person.state == service.fetches) {
            const CallResult result = service.queue(world, id);
            if (result == CallResult::full) {
                return Finding::queue_full;
            }
            now = result == CallResult::queued ? Finding::queued : Finding::already_queued;
        }
        const bool outranked = finding == Finding::queued ||
                               (finding == Finding::already_queued && now == Finding::unharmed);
        finding = outranked ? finding : now;
    }
    return finding;
}

void reply(Ui& ui, const Service& service, Finding finding) {
    switch (finding) {
    case Finding::nobody:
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

/// Each block is searched only if those before it have nobody on the cell.
void call_service(Ui& ui, const Service& service, std::initializer_list<MobileBlock> blocks) {
    show_status_text(ui, Text::point_at_body_prompt);
    while (const std::optional<Cell> clicked = wait_for_map_click(ui)) {
        const Cell cell = Calc_Map_Ptr(ui.events, *clicked, map_cursor);
        Finding finding = Finding::nobody;
        for (const MobileBlock persons : blocks) {
            if (finding == Finding::nobody) {
                finding = scan_cell(ui.world, service, persons, cell);
            }
        }
        reply(ui, service, finding);
    }
    blank_status_line(ui);
}

} // namespace

void order_road_block(Ui& ui) {
    show_status_text(ui, Text::road_block_prompt);
    while (const std::optional<Cell> cell = wait_for_map_click(ui)) {
        if (toggle_road_block(ui.world, *cell)) {
            blank_status_line(ui);
        }
    }
    blank_status_line(ui);
}

void order_call_swat(Ui& ui) {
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
    call_service(ui, coroner, {pedestrians});
}

void order_call_ambulance(Ui& ui) {
    call_service(ui, paramedics, {pedestrians, officers_on_foot});
}

} // namespace brackmoor
