/*
 * Keeps the register of crimes from report to arrest, and the queue of cases for the court. A
 * report takes a free record, and striking or closing the crime frees it for reuse. Zone danger,
 * the rating and the officers' assignments are kept in step along the way. Both tables have a
 * fixed size, so adding to them can fail.
 */
#include "world/crimes.h"

#include "world/buildings.h"
#include "world/events.h"
#include "world/saturating.h"
#include "world/world.h"

#include <algorithm>
#include <utility>

namespace brackmoor {
namespace {

int count_active(std::span<const CrimeRecord> records) {
    return static_cast<int>(std::ranges::count_if(records, &CrimeRecord::is_active));
}

void stamp_time(CrimeRecord& record, const GameClock& clock) {
    record.minute = clock.minute;
    record.hour = clock.hour;
    record.weekday = clock.weekday;
    // The clock counts days from 0 but the record from 1; the month stays counted from 0.
    record.day = static_cast<u8>(clock.day + 1);
    record.month = clock.month;
}

} // namespace

void clear_crime_register(World& world) {
    world.crimes = {};
    world.zone_grid = {};
    world.coroner.queue = {};
    world.paramedics.queue = {};
}

bool report_crime(World& world, Events& events, CrimeType type, MobileId victim,
                  MobileId criminal) {
    // The danger rises even if the table turns out to be full. It goes by the victim's position,
    // whereas the building is found from the criminal's.
    raise_zone_danger(world.zone_grid, type, world[victim].position);

    auto& table = world.crimes.crime_table;
    // A type of none marks a free record, and the first one is taken.
    auto* const record = std::ranges::find(table, CrimeType::none, &CrimeRecord::type);
    if (record == table.end()) {
        return false;
    }
    ++world.crimes.crimes_reported;
    record->type = type;
    record->victim = victim;
    record->victim_name = world[victim].name_word;
    record->victim_face = world[victim].face_word;
    record->criminal = criminal;
    record->criminal_face = world[criminal].face_word;
    world[victim].flags.clear(MobileFlag::victim_chosen);

    const auto building = find_building(world[criminal].position);
    // On a road the result is false, yet the record stays in the table and is counted as reported.
    // The time, the rating and the radio call are left out.
    if (!building) {
        events.report_crime_on_road(victim, world[criminal].position);
        return false;
    }
    record->building = *building;
    stamp_time(*record, world.game_clock);
    lower_rating(world, type);
    // The four codes make up one spoken message, so their order matters.
    for (const RadioCode code : {RadioCode::all_units, RadioCode::crime_reported_at,
                                 radio_code_of(*building), RadioCode::end_of_message}) {
        events.post_message(code);
    }
    return true;
}

int count_active_crimes(const World& world) {
    return count_active(world.crimes.crime_table);
}

int get_crime_ordinal(const World& world, CrimeId crime) {
    // The crime itself is included, so counting starts at 1: with records 0, 2 and 5 active, crime
    // 5 is the third.
    return count_active(std::span(world.crimes.crime_table).first(crime.index + 1));
}

std::optional<CrimeId> find_crime_by_criminal(const World& world, MobileId person) {
    for (const CrimeId crime : all<CrimeId>) {
        if (world[crime].is_active() && world[crime].criminal == person) {
            return crime;
        }
    }
    return std::nullopt;
}

bool is_wanted_criminal(const World& world, MobileId person) {
    return find_crime_by_criminal(world, person).has_value();
}

void strike_crime(World& world, CrimeId crime) {
    world[crime].type = CrimeType::none;
    // The record may be reused by the next report, and an officer still holding its id would then
    // be on the wrong crime.
    for (OfficerRecord& officer : world.officer_table) {
        if (officer.crime == crime) {
            officer.crime.reset();
        }
    }
}

// Unlike striking alone, this counts the crime as solved.
void close_crime(World& world, CrimeId crime) {
    strike_crime(world, crime);
    add_saturating(world.crimes.crimes_solved, 1);
}

void close_criminal_crimes(World& world, CrimeId crime) {
    const MobileId criminal = world[crime].criminal;
    // Each pass frees the record it found, so the search comes up empty in the end.
    while (const auto open = find_crime_by_criminal(world, criminal)) {
        // The rating needs the crime's type, which closing wipes.
        raise_rating(world, world[*open].type);
        close_crime(world, *open);
    }
}

bool queue_court_case(World& world, CourtCase court_case) {
    // The first gap is filled, so a new case can land ahead of older ones further back. When there
    // is no gap, the queue is unchanged and the result is false.
    for (auto& entry : world.crimes.court_queue) {
        if (!entry) {
            entry = court_case;
            return true;
        }
    }
    return false;
}

std::optional<CourtCase> take_court_case(World& world) {
    for (auto& entry : world.crimes.court_queue) {
        if (entry) {
            // The case is handed over and its place emptied in one step, so it cannot be tried
            // twice.
            return std::exchange(entry, std::nullopt);
        }
    }
    return std::nullopt;
}

int count_court_cases_pending(const World& world) {
    return static_cast<int>(std::ranges::count_if(
        world.crimes.court_queue, [](const auto& entry) { return entry.has_value(); }));
}

} // namespace brackmoor
