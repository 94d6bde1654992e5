// The seven kinds of crime.
#pragma once

#include "base/types.h"

namespace brackmoor {

enum class CrimeType : u8 {
    none,
    bag_snatching,
    mugging,
    pick_pocketing,
    drugs,
    armed_robbery,
    random_murder,
    serial_murder,
};

inline constexpr int crime_type_count = 8;

/// Every person's `crime_kind` until he turns criminal. Its weight is what it costs to arrest a
/// man for nothing he is wanted for.
inline constexpr CrimeType innocent_kind = CrimeType::bag_snatching;

constexpr bool is_murder(CrimeType type) {
    return type >= CrimeType::random_murder;
}

} // namespace brackmoor
