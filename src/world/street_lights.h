// When the street lamps come on and go off. The display drivers know what that looks like.
#pragma once

#include "base/types.h"

#include <optional>

namespace brackmoor {

struct World;

struct StreetLightState {
    static constexpr int step_count = 8;

    bool brightening = false;
    u8 step = step_count - 1; ///< from 0, off, to 7, fully lit
    u16 countdown = 0;

    friend constexpr bool operator==(StreetLightState, StreetLightState) = default;
};

void init_street_lights(World& world);
/// One tick. Returns the step that the screen must now show, if any.
[[nodiscard]] std::optional<int> update_street_lights(World& world);

} // namespace brackmoor
