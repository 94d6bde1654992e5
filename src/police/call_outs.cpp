/*
 * Looks through the people on one cell, queues those whom the called service fetches, and boils
 * the outcome down to one finding for the caller to report.
 */
#include "police/call_outs.h"

#include "police/services.h"

namespace brackmoor {
namespace {

/// Queues everybody on `cell` who is in the state that the service `fetches`.
Finding scan_cell(World& world, PersonState fetches, MobileBlock persons, Cell cell) {
    Finding finding = Finding::nobody;
    for (const MobileId id : persons) {
        const Mobile& person = world[id];
        if (person.position != cell) {
            continue;
        }
        // Somebody on the ground but not in the state wanted is left to the other service.
        Finding now = is_on_the_ground(person) ? Finding::case_for_the_other : Finding::unharmed;
        if (person.state == fetches) {
            const CallResult result = fetches == PersonState::dead ? queue_for_coroner(world, id)
                                                                   : queue_for_ambulance(world, id);
            if (result == CallResult::full) {
                // The scan ends here, but anyone queued earlier in it stays queued.
                return Finding::queue_full;
            }
            now = result == CallResult::queued ? Finding::queued : Finding::already_queued;
        }
        // A success is kept to the end, and `already_queued` gives way to anything but `unharmed`.
        // Otherwise the later person decides: `already_queued` followed by `case_for_the_other`
        // gives the latter.
        const bool outranked = finding == Finding::queued ||
                               (finding == Finding::already_queued && now == Finding::unharmed);
        finding = outranked ? finding : now;
    }
    return finding;
}

} // namespace

Finding call_coroner_to(World& world, Cell cell) {
    return scan_cell(world, PersonState::dead, pedestrians, cell);
}

Finding call_ambulance_to(World& world, Cell cell) {
    // Even an unharmed pedestrian counts as a finding and keeps the officers from being scanned.
    const Finding finding = scan_cell(world, PersonState::lying, pedestrians, cell);
    return finding != Finding::nobody
               ? finding
               : scan_cell(world, PersonState::lying, officers_on_foot, cell);
}

} // namespace brackmoor
