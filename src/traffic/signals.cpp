/*
 * Steps the traffic lights through one shared cycle of four phases and closes the level crossings
 * while a train is near. Each light or signal is a mobile that writes its state into the map cell
 * it stands on and picks its own image. The lights keep time by countdown, whereas the crossings
 * are worked out afresh from the trains' positions at each update. The set-up functions must run
 * before the updates, as they give the positions, sprite bases and first countdowns.
 */
#include "traffic/signals.h"

#include "world/railway.h"

namespace brackmoor {
namespace {

struct LightPhase {
    LightCode code;
    u8 ticks;
    int image;
};

// One round takes 101 + 21 + 101 + 16 = 239 ticks. A light that starts at `red` turns to go at
// tick 122, when one that started at `green` has shown stop since tick 117, so the two are never
// at go together. Changing a length shifts that margin.
constexpr std::array<LightPhase, 4> light_phases{{
    {LightCode::stop, 101, 0},
    {LightCode::amber, 21, 1},
    {LightCode::go, 101, 2},
    {LightCode::amber, 16, 1},
}};

// Places in `light_phases`, not light codes.
constexpr int red = 0;
constexpr int green = 2;

// Entries follow the order of the ids in `traffic_lights`, because the set-up looks them up by an
// id's place there.
struct LightPlace {
    Cell cell;
    int first_phase;
    u8 extra_ticks; ///< so that the junctions do not change together
};

// clang-format off
constexpr std::array<LightPlace, traffic_lights.count> light_places{{
    {{7, 5}, red, 0},     {{11, 6}, green, 0},   {{10, 10}, red, 0},    {{6, 9}, green, 0},
    {{71, 5}, green, 10}, {{75, 6}, red, 10},    {{74, 10}, green, 10}, {{70, 9}, red, 10},
    {{7, 32}, red, 20},   {{11, 33}, green, 20}, {{10, 37}, red, 20},   {{6, 36}, green, 20},
}};
// clang-format on

struct SignalPlace {
    Cell cell;
    int look;
};

// clang-format off
constexpr std::array<SignalPlace, crossing_signals.count> signal_places{{
    {{56, 6}, 1},   {{56, 7}, 3},   {{53, 8}, 2}, {{53, 9}, 0},
    {{53, 44}, 0},  {{56, 43}, 1},
    {{53, 75}, 0},  {{56, 74}, 1},
    {{53, 82}, 0},  {{56, 81}, 1},
    {{53, 106}, 0}, {{56, 105}, 1},
}};
// clang-format on

constexpr u8 ticks_per_flash = 10;
constexpr int warning_rows = 10;

// `number` may be one past the last phase: after phase 3 comes 4 % 4 = 0. The countdown is
// overwritten here, since the phases differ in length.
void set_light_phase(CityMap& map, Mobile& light, int number) {
    light.phase = static_cast<u8>(number % light_phases.size());
    const LightPhase& phase = light_phases[light.phase];
    set_light_code(map[light.position], phase.code);
    light.step_countdown = phase.ticks;
    show_image(light, phase.image);
}

// Compares rows only. The first car is the northernmost whichever way the train runs, so for a
// train of 6 cars the result holds from 9 rows north of that car to 15 rows south of it, which is
// 10 beyond the last.
bool is_train_near_signal(const World& world, const Mobile& signal, const Track& track) {
    const int below_top = signal.position.y - world[track.train[0]].position.y;
    return below_top > -warning_rows && below_top < track.train.count + warning_rows;
}

// Alternates between images 1 and 2; image 0 is kept for the signal at rest.
void flash(Mobile& signal) {
    if (is_step_due(signal)) {
        signal.phase = signal.phase == 0 ? 1 : 0;
    }
    show_image(signal, 1 + signal.phase);
}

void rest(Mobile& signal) {
    signal.phase = 0;
    // Makes the first call of `flash` due at once, so each closing starts with the same image.
    signal.step_countdown = 1;
    signal.frame = signal.sprite_base;
}

} // namespace

void init_traffic_lights(World& world) {
    for (const MobileId id : traffic_lights) {
        const LightPlace& place = light_places[traffic_lights.place_of(id)];
        Mobile& light = world[id];
        light = {};
        light.position = place.cell;
        // The images go clockwise from the light of a southbound lane.
        const int look = number_of(reverse_of(lane_direction(world.map[place.cell])));
        light.sprite_base = Sprite::traffic_light + look * images_per_signal;
        set_light_phase(world.map, light, place.first_phase);
        // Must follow `set_light_phase`, which would overwrite it. Added once, the delay lasts,
        // because every light's round is equally long.
        light.step_countdown += place.extra_ticks;
    }
}

void update_traffic_lights(World& world) {
    for (const MobileId id : traffic_lights) {
        if (is_step_due(world[id])) {
            set_light_phase(world.map, world[id], world[id].phase + 1);
        }
    }
}

void init_crossing_signals(World& world) {
    for (const MobileId id : crossing_signals) {
        const SignalPlace& place = signal_places[crossing_signals.place_of(id)];
        Mobile& signal = world[id];
        signal = {};
        signal.position = place.cell;
        signal.sprite_base = Sprite::crossing_signal + place.look * images_per_signal;
        signal.step_period = ticks_per_flash;
        rest(signal);
    }
}

void update_crossing_signals(World& world) {
    for (const MobileId id : crossing_signals) {
        Mobile& signal = world[id];
        const bool is_closed = is_train_near_signal(world, signal, west_track) ||
                               is_train_near_signal(world, signal, east_track);
        // Written both ways on every update, so the crossing opens again without a separate step
        // once both tracks are clear.
        world.map[signal.position].assign(CellFlag::tl0, is_closed);
        if (is_closed) {
            flash(signal);
        } else {
            rest(signal);
        }
    }
}

} // namespace brackmoor
