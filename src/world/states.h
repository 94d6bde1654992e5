// The states of every kind of mobile. All who go on foot agree on the numbers of `dead` and
// `lying`, so `PersonState` can ask that of any of them.
#pragma once

#include "base/types.h"

#include <concepts>

namespace brackmoor {

enum class PersonState : u8 {
    walking = 0,
    standing = 1,
    dead = 2,
    waiting_on_platform = 4,
    riding_train = 5,
    lying = 6,
    prisoner = 9,
};

/// Petty thieves store `waiting` and `pursuing` the other way round: see `get_criminal_state`.
enum class CriminalState : u8 {
    picking_spot = 0,
    walking_to_spot = 1,
    dead = 2,
    waiting = 3,
    pursuing = 4, ///< his victim or, if he is a robber, the site of the robbery
    hiding = 5,
    lying = 6,
    fleeing = 7,
    shooting = 8,
    prisoner = 9,
};

enum class OfficerState : u8 {
    walking = 0,
    waiting = 1,
    holding = 3,
    walking_to_car = 4,
    riding = 5,
    lying = 6,
    resting = 7,
    escorting_to_car = 8,
    escorting_to_precinct = 9,
    riding_with_prisoner = 10,
    approaching = 11,
};

enum class RookieState : u8 { returning = 3, riding = 4, following = 5 };

/// Of the coroner's man and the ambulance man.
enum class CrewState : u8 { carrying = 3, riding = 4, taking_next = 5, walking_to_person = 7 };

enum class SwatState : u8 {
    at_post = 1,
    returning = 3,
    riding = 4,
    seizing = 5,
    walking_to_post = 7,
};

enum class VehicleState : u8 {
    driving = 0,
    changing_lane_left = 1,
    changing_lane_right = 2,
    crossing_junction = 4,
    parked = 6,
    entering_car_park = 7,
    turning_into_space = 8,
    leaving_space = 10,
    leaving_car_park = 11,
};

enum class TrainState : u8 { running, braking, standing };

template <typename State>
concept AnyState = std::same_as<State, PersonState> || std::same_as<State, CriminalState> ||
    std::same_as<State, OfficerState> || std::same_as<State, RookieState> ||
    std::same_as<State, CrewState> || std::same_as<State, SwatState> ||
    std::same_as<State, VehicleState> || std::same_as<State, TrainState>;

/// Holds a state of any kind; the mobile's block says which. In a state that its kind does not
/// know, a mobile stands still.
struct MobileState {
    u8 number = 0;

    constexpr MobileState() = default;

    template <AnyState State>
    constexpr MobileState(State state) : number(number_of(state)) {}

    template <AnyState State>
    constexpr State as() const {
        return static_cast<State>(number);
    }

    friend constexpr bool operator==(MobileState, MobileState) = default;
};

} // namespace brackmoor
