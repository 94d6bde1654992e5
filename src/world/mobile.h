// The one record type of everything that moves, animates or marks a place on the map.
#pragma once

#include "base/flags.h"
#include "base/sprite.h"
#include "world/cell.h"
#include "world/crime_type.h"
#include "world/identity.h"
#include "world/ids.h"
#include "world/states.h"

#include <optional>

namespace brackmoor {

enum class MobileFlag : u32 {
    // Persons
    left_train = 1U << 0,    ///< got off a train and is still on the platform
    victim_chosen = 1U << 1, ///< a criminal has picked him; no other will
    stopped = 1U << 2,       ///< has arrived, or is held in place by an officer
    has_target = 1U << 3,
    drinker = 1U << 4,
    drunk = 1U << 5,
    in_custody = 1U << 6,
    arrested = 1U << 7,
    is_officer = 1U << 8,
    criminal = 1U << 9,

    // Vehicles
    yielding = 1U << 10, ///< has pulled over for a siren
    junction_x_first = 1U << 11,
    turning = 1U << 12,
    turn_anticlockwise = 1U << 13,
    return_to_carpark = 1U << 14,
    seek_carpark = 1U << 15,
    reckless = 1U << 16, ///< may run an amber light
    overtaking = 1U << 17,
    ordered = 1U << 18,  ///< parks on arrival
    parked = 1U << 19,   ///< at the kerb, not in a parking space
    assigned = 1U << 20, ///< the SWAT van, called out
    siren = 1U << 21,
    pull_in = 1U << 22,

    // Road blocks, the criminal marker and the map cursor
    off_map = 1U << 23,        ///< not in use: its position means nothing
    covers_walkway = 1U << 24, ///< the road block's cell was walkable
};

using MobileFlags = Flags<MobileFlag>;

inline constexpr int mobile_flag_count = 25;

/// A walker crosses a cell in so many steps.
inline constexpr int steps_per_cell = 4;

enum class DrawMode : u8 {
    normal, ///< subject to the cell's `hide` and `mask`
    always,
    hidden, ///< inside a vehicle, a train or a building
};

/// The rules cope with any value in the plain numbers here.
struct Mobile {
    Cell position; ///< always on the map
    Cell target;   ///< where a walker or a vehicle is going; always on the map
    MobileFlags flags;
    Sprite sprite_base{};
    Sprite frame{};
    MobileState state;
    Heading heading = Heading::north;
    DrawMode draw_mode = DrawMode::normal;
    u8 step_period = 0;    ///< ticks to a step
    u8 step_countdown = 0; ///< ticks to the next step, or to the next change of image
    u8 phase = 0;          ///< of a light, a signal or the marker
    ZoneId Spr_Zone;       ///< a criminal's home, a rookie's beat; an officer's number

    // Walkers
    u8 quarter_step = 0; ///< 0-3 across the cell, rising to the east and the south
    u8 decide_phase = 0; ///< the quarter step at which he looks where he is going
    u8 hold_count = 0;   ///< steps until an officer lets his suspect go
    u8 station_row = 0;  ///< where a passenger gets off
    u16 timer = 0;       ///< steps left lying, hiding, or trying to get somewhere
    NameWord name_word;
    FaceWord face_word;

    // Criminals
    CrimeType crime_kind = CrimeType::none;
    u8 notoriety = 0;
    u8 shots_left = 0;
    u8 robbery_site = 0;
    u16 crime_delay = 0; ///< steps until his next crime
    std::optional<MobileId> victim;

    // Vehicles
    i8 junction_dx = 0; ///< columns left to the junction's exit
    i8 junction_dy = 0;
    u8 blocked_steps = 0;
    u8 swap_count = 0;   ///< while not 0, it turns left for right and right for left
    u8 pass_count = 0;   ///< times it drove past its destination, modulo 4
    u8 exit_choices = 0; ///< junctions since it last arrived
    u8 carpark_skip = 0; ///< entrances still to drive past
    u8 carpark_misses = 0;
    u8 waypoint = 0; ///< of a rookie's car

    constexpr bool has(MobileFlag flag) const { return flags.has(flag); }

    friend constexpr bool operator==(const Mobile&, const Mobile&) = default;
};

constexpr bool is_at_destination(const Mobile& mobile) {
    return mobile.position == mobile.target;
}

constexpr bool is_on_the_ground(const Mobile& person) {
    return person.state == PersonState::dead || person.state == PersonState::lying;
}

/// Of a pedestrian. Nobody inside a train can be shot or approached.
constexpr bool is_inside_train(const Mobile& pedestrian) {
    return pedestrian.state == PersonState::riding_train && !pedestrian.has(MobileFlag::criminal);
}

/// Counts one tick down; true when it is the mobile's turn to step.
constexpr bool is_step_due(Mobile& mobile) {
    if (--mobile.step_countdown != 0) {
        return false;
    }
    mobile.step_countdown = mobile.step_period;
    return true;
}

constexpr void set_pace(Mobile& mobile, u8 step_period) {
    mobile.step_period = step_period;
    mobile.step_countdown = step_period;
}

/// As `set_pace`, but mobiles with different numbers take their first steps in different ticks.
constexpr void set_staggered_pace(Mobile& mobile, u8 step_period, int number) {
    constexpr int ticks_spread_over = 8;
    mobile.step_period = step_period;
    mobile.step_countdown = static_cast<u8>(number % ticks_spread_over + 1);
}

/// Shows an image of the mobile's own set. A damaged set shows its first, not one that is not
/// there.
constexpr void show_image(Mobile& mobile, int image) {
    const bool exists = number_of(mobile.sprite_base) + image < sprite_count;
    mobile.frame = mobile.sprite_base + (exists ? image : 0);
}

} // namespace brackmoor
