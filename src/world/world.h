// The whole state of a game in one plain value: copying a `World` copies the game. The rules are
// free functions over it, and they stay safe and finite on any `World` whose fields are each in
// range.
#pragma once

#include "world/clock.h"
#include "world/crimes.h"
#include "world/map.h"
#include "world/mobile.h"
#include "world/rating.h"
#include "world/street_lights.h"
#include "world/units.h"
#include "world/view.h"
#include "world/zones.h"

namespace brackmoor {

struct World {
    CityMap map;
    std::array<Mobile, MobileId::count> mobile_table{};

    u16 random_seed = 0;
    u16 tick_counter = 0;
    u16 crime_interval = 0; ///< steps that a criminal waits between crimes: the difficulty
    bool fast_officers_flag = false;

    GameClock game_clock;
    StreetLightState street_light_state;
    u16 rating = full_rating;
    CrimeRegister crimes;
    ZoneGrid zone_grid{};

    std::array<OfficerRecord, OfficerId::count> officer_table{};
    std::array<RookieRecord, RookieId::count> rookie_table{};
    ServiceUnit coroner;
    ServiceUnit paramedics;
    SwatUnit swat;

    // What the player has chosen.
    MapView map_view;
    OfficerId selected_officer;
    RookieId selected_rookie;
    std::optional<BuildingId> picked_building;
    std::optional<Heading> direction_order; ///< waiting for the selected officer's next step
    std::optional<FaceWord> taken_description;
    std::optional<CrimeId> computer_crime;

    constexpr Mobile& operator[](MobileId id) { return mobile_table[id.index]; }
    constexpr const Mobile& operator[](MobileId id) const { return mobile_table[id.index]; }
    constexpr OfficerRecord& operator[](OfficerId id) { return officer_table[id.index]; }
    constexpr const OfficerRecord& operator[](OfficerId id) const {
        return officer_table[id.index];
    }
    constexpr RookieRecord& operator[](RookieId id) { return rookie_table[id.index]; }
    constexpr const RookieRecord& operator[](RookieId id) const { return rookie_table[id.index]; }
    constexpr CrimeRecord& operator[](CrimeId id) { return crimes.crime_table[id.index]; }
    constexpr const CrimeRecord& operator[](CrimeId id) const {
        return crimes.crime_table[id.index];
    }

    friend bool operator==(const World&, const World&) = default;
};

} // namespace brackmoor
