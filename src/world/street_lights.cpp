#include "world/street_lights.h"

#include "world/world.h"

namespace brackmoor {
namespace {

constexpr int dusk_hour = 19;
constexpr int dawn_hour = 8;
constexpr u16 ticks_between_steps = 1000;

/// True when the step is to be shown.
bool advance(StreetLightState& lights, int hour) {
    constexpr int step_count = StreetLightState::step_count;
    if (lights.countdown != 0) {
        --lights.countdown;
        return false;
    }
    if (lights.brightening) {
        lights.step = static_cast<u8>((lights.step + 1) % step_count);
        lights.brightening = lights.step != 0 && lights.step != step_count - 1;
        lights.countdown = lights.brightening ? ticks_between_steps : 0;
        return true;
    }
    // A run is shorter than the hour, so the lamps warm up several times before they stay on.
    if (hour == dusk_hour || hour == dawn_hour) {
        lights.step = 0;
        lights.brightening = hour == dusk_hour;
    }
    return hour == dawn_hour;
}

} // namespace

void init_street_lights(World& world) {
    world.street_light_state = {};
}

std::optional<int> update_street_lights(World& world) {
    if (advance(world.street_light_state, world.game_clock.hour) && world.map_view.is_on()) {
        return world.street_light_state.step;
    }
    return std::nullopt;
}

} // namespace brackmoor
