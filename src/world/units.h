// What the precinct keeps about its officers and support units, beside their mobiles.
#pragma once

#include "world/cell.h"
#include "world/ids.h"
#include "world/menus.h"

#include <array>
#include <optional>

namespace brackmoor {

/// His mobiles are `person_of` and `car_of` his id.
struct OfficerRecord {
    bool available = true; ///< false from the shot that fells him to the end of his rest
    u16 assisted_arrests = 0;
    u16 solo_arrests = 0;
    u16 warnings = 0;
    u16 shots_hit = 0;
    u16 rest_count = 0;                    ///< steps left of his rest
    std::optional<MobileId> target_person; ///< whom he approaches, holds or escorts
    std::optional<CrimeId> crime;          ///< which he investigates
    MenuStack menus;

    friend constexpr bool operator==(const OfficerRecord&, const OfficerRecord&) = default;
};

/// Officer Garrod.
inline constexpr OfficerId swat_leader{6};

struct RookieRecord {
    std::optional<OfficerId> assigned_officer;
    Cell car_cell; ///< where he got out of his car

    friend constexpr bool operator==(const RookieRecord&, const RookieRecord&) = default;
};

/// The lowest slot in use is served first, which is not always the oldest call.
using ServiceQueue = std::array<std::optional<MobileId>, 32>;

/// The coroner or the ambulance.
struct ServiceUnit {
    ServiceQueue queue{};
    std::optional<MobileId> job; ///< the person being fetched
    BuildingId building;         ///< where he lies
    Cell return_pos;             ///< where the crew got out
    u16 delivered = 0;           ///< the bodies, or the wounded, taken in so far

    constexpr int queue_count() const {
        int count = 0;
        for (const auto& slot : queue) {
            count += slot.has_value() ? 1 : 0;
        }
        return count;
    }

    friend constexpr bool operator==(const ServiceUnit&, const ServiceUnit&) = default;
};

enum class SwatPhase : u8 { idle, dispatched, deploying, surrounding, returning };

struct SwatUnit {
    SwatPhase phase = SwatPhase::idle;
    u8 arrived = 0;                 ///< men at their posts; later, marksmen still on their way in
    bool message_given = false;     ///< the radio announces only a game's first call-out
    std::optional<MobileId> target; ///< the robber
    Cell door_cell;                 ///< the pavement beside the parked van

    friend constexpr bool operator==(const SwatUnit&, const SwatUnit&) = default;
};

} // namespace brackmoor
