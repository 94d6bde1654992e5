// The sounds that the game can ask for.
#pragma once

#include "base/types.h"

namespace brackmoor {

/// An effect's number is also its position in the AdLib module.
enum class Effect : u8 {
    click = 2,
    refusal,
    siren,
    car_door,
    driving_off,
    low_horn,
    middle_horn,
    high_horn,
    woman_screams,
    man_screams,
    gunshot,
};

} // namespace brackmoor
