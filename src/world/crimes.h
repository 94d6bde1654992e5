// The register of crimes, from the report to the court's queue.
#pragma once

#include "world/crime_type.h"
#include "world/identity.h"
#include "world/ids.h"

#include <array>
#include <optional>

namespace brackmoor {

class Events;
struct World;

struct CrimeRecord {
    CrimeType type = CrimeType::none; ///< none marks a free record
    MobileId criminal;
    MobileId victim;
    // Who they were at the time: a mobile goes on to be somebody else.
    FaceWord criminal_face;
    FaceWord victim_face;
    NameWord victim_name;
    BuildingId building;
    u8 minute = 0;
    u8 hour = 0;
    u8 weekday = 0; ///< 0-6 from Monday
    u8 day = 1;     ///< 1-31
    u8 month = 0;   ///< 0-11

    constexpr bool is_active() const { return type != CrimeType::none; }

    friend constexpr bool operator==(const CrimeRecord&, const CrimeRecord&) = default;
};

struct CourtCase {
    OfficerId officer;
    CrimeId crime;

    friend constexpr bool operator==(CourtCase, CourtCase) = default;
};

struct CrimeRegister {
    std::array<CrimeRecord, CrimeId::count> crime_table{};
    std::array<std::optional<CourtCase>, 64> court_queue{};
    u16 crimes_reported = 0;
    u16 crimes_solved = 0;

    friend bool operator==(const CrimeRegister&, const CrimeRegister&) = default;
};

/// Also calms every zone and empties the coroner's and the ambulance's queues.
void clear_crime_register(World& world);

/// Records the crime, charges it to the meter and the zone, and puts it out on the radio. False
/// when the table is full or the criminal stands at no address.
bool report_crime(World& world, Events& events, CrimeType type, MobileId victim, MobileId criminal);

int count_active_crimes(const World& world);
/// Its place among the active crimes, from 1.
int get_crime_ordinal(const World& world, CrimeId crime);
std::optional<CrimeId> find_crime_by_criminal(const World& world, MobileId person);
bool is_wanted_criminal(const World& world, MobileId person);

/// Frees the record and whoever investigates it, without counting it as solved.
void strike_crime(World& world, CrimeId crime);
void close_crime(World& world, CrimeId crime);
/// Closes every crime of that crime's criminal, and credits each to the meter.
void close_criminal_crimes(World& world, CrimeId crime);

/// False when the queue is full.
bool queue_court_case(World& world, CourtCase court_case);
/// Takes the first case out of the queue.
std::optional<CourtCase> take_court_case(World& world);
int count_court_cases_pending(const World& world);

} // namespace brackmoor
