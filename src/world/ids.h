// The typed indexes by which records refer to one another, and the fixed blocks of the mobile
// table.
#pragma once

#include "base/sprite.h" // first, or -Wshadow objects to the sprites named like mobiles
#include "base/types.h"

namespace brackmoor {

/// An index into a table of `Count` records. `Tag` only keeps the tables apart.
template <typename Tag, int Count>
struct Id {
    static constexpr int count = Count;

    u16 index = 0;

    constexpr Id() = default;
    constexpr explicit Id(int number) : index(static_cast<u16>(number)) {}

    friend constexpr bool operator==(Id, Id) = default;
};

using MobileId = Id<struct MobileTag, 642>;
using OfficerId = Id<struct OfficerTag, 9>;
using RookieId = Id<struct RookieTag, 5>;
using CrimeId = Id<struct CrimeTag, 256>;
using BuildingId = Id<struct BuildingTag, 142>;
using ZoneId = Id<struct ZoneTag, 25>;

/// A run of consecutive indexes, for use in a range-based `for`.
template <typename AnyId>
struct IdRange {
    struct Iterator {
        int index;

        constexpr AnyId operator*() const { return AnyId(index); }
        constexpr void operator++() { ++index; }
        friend constexpr bool operator==(Iterator, Iterator) = default;
    };

    int first = 0;
    int count = 0;

    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {first + count}; }
    constexpr AnyId operator[](int nth) const { return AnyId(first + nth); }
    constexpr bool contains(AnyId id) const {
        return id.index >= first && id.index < first + count;
    }
    /// 0 for the first of the run.
    constexpr int place_of(AnyId id) const { return id.index - first; }
    /// `count` for the first of the run, down to 1 for the last.
    constexpr int countdown_of(AnyId id) const { return count - place_of(id); }
};

/// Every index of a table: `for (const OfficerId officer : all<OfficerId>)`.
template <typename AnyId>
inline constexpr IdRange<AnyId> all{0, AnyId::count};

using MobileBlock = IdRange<MobileId>;

// Where two mobiles share a cell, the later one is drawn on top.
inline constexpr MobileBlock pedestrians{0, 300};
inline constexpr MobileBlock rookies{300, RookieId::count};
inline constexpr MobileBlock rookie_cars{305, RookieId::count};
inline constexpr MobileBlock officers_on_foot{310, OfficerId::count};
inline constexpr MobileBlock police_cars{319, OfficerId::count};
inline constexpr MobileBlock civilian_cars{328, 250};
inline constexpr MobileId coroner_crew{578};
inline constexpr MobileId coroner_van{579};
inline constexpr MobileId ambulance_crew{580};
inline constexpr MobileId ambulance{581};
inline constexpr MobileBlock swat_team{582, 5};
inline constexpr MobileId swat_van{587};
inline constexpr MobileBlock train_a{588, 6};
inline constexpr MobileBlock train_b{594, 6};
inline constexpr MobileBlock traffic_lights{600, 12};
inline constexpr MobileBlock crossing_signals{612, 12};
inline constexpr MobileBlock road_block_table{624, 16};
inline constexpr MobileId criminal_marker{640};
inline constexpr MobileId map_cursor{641};

/// Everything that drives on the roads: the cars of rookies, officers and citizens and the three
/// vans.
constexpr bool is_road_vehicle(MobileId id) {
    return rookie_cars.contains(id) || police_cars.contains(id) || civilian_cars.contains(id) ||
           id == coroner_van || id == ambulance || id == swat_van;
}

/// The first of the pedestrians.
inline constexpr MobileBlock criminals{0, 42};
/// Everyone with a face and a name of his own: the pedestrians and the rookies.
inline constexpr MobileBlock named_persons{0, pedestrians.count + rookies.count};

constexpr MobileId person_of(OfficerId officer) {
    return officers_on_foot[officer.index];
}

constexpr MobileId car_of(OfficerId officer) {
    return police_cars[officer.index];
}

constexpr MobileId person_of(RookieId rookie) {
    return rookies[rookie.index];
}

constexpr MobileId car_of(RookieId rookie) {
    return rookie_cars[rookie.index];
}

/// `person` is one of `officers_on_foot`.
constexpr OfficerId officer_of(MobileId person) {
    return OfficerId(officers_on_foot.place_of(person));
}

} // namespace brackmoor
