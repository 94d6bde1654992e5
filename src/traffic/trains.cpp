/*
 * Moves each train up and down its track, one row to a step, speeding up between stations and
 * braking before them. The first car alone carries the state, pace and heading that drive the
 * train, and the other cars are placed in the rows below it. A train goes from running to braking
 * to standing, and then runs again.
 */
#include "traffic/trains.h"

#include "world/railway.h"

#include <algorithm>

namespace brackmoor {
namespace {

// In ticks to a row.
constexpr u8 slowest = 10;
constexpr u8 fastest = 4;

constexpr int braking_distance = 5;
constexpr std::array car_images{2, 1, 0, 1, 0, 3};

// `row` is that of the northernmost car. The clamp keeps it between the first and last stations
// and needs `station_rows` to be in ascending order.
void set_train_row(World& world, const Track& track, int row) {
    const int top = std::clamp<int>(row, station_rows.front(), station_rows.back());
    for (const MobileId car : track.train) {
        world[car].position = {track.column, top + track.train.place_of(car)};
    }
}

void start_train(Mobile& train) {
    train.state = TrainState::running;
    set_pace(train, slowest);
}

void init_train(World& world, const Track& track, int row, Heading heading) {
    for (const MobileId id : track.train) {
        Mobile& car = world[id];
        car = {};
        car.heading = heading;
        car.draw_mode = DrawMode::always;
        car.sprite_base = Sprite::train + car_images[track.train.place_of(id)];
        car.frame = car.sprite_base;
    }
    set_train_row(world, track, row);
    start_train(world[track.train[0]]);
}

// Distances count along the heading, so a station behind is negative: heading north from row 20,
// one at row 17 is 3 ahead.
bool is_station_within(const Mobile& train, int nearest, int farthest) {
    return std::ranges::any_of(station_rows, [&](int row) {
        const int ahead = (row - train.position.y) * step_of(train.heading).y;
        return ahead >= nearest && ahead <= farthest;
    });
}

void stop_at_station(Mobile& train) {
    train.state = TrainState::standing;
    train.step_countdown = 0; // wraps, for a stop of 256 ticks
    // The turn at either end is essential: a train still heading outwards would be held by the
    // clamp in `set_train_row` with no station ahead.
    if (train.position.y == station_rows.front() || train.position.y == station_rows.back()) {
        train.heading = reverse_of(train.heading);
    }
}

void step_train(World& world, const Track& track) {
    Mobile& train = world[track.train[0]];
    if (!is_step_due(train)) {
        return;
    }
    if (train.state == TrainState::standing) {
        // This step only ends the stop; the train first moves on its next one.
        start_train(train);
        return;
    }
    const bool is_braking = train.state == TrainState::braking;
    // Braking starts 5 rows out. At full speed the period then goes from 4 through 5, 6, 7 and 8
    // to 9 as the last row is reached.
    const int period = train.step_period + (is_braking ? 1 : -1);
    set_pace(train, static_cast<u8>(std::clamp<int>(period, fastest, slowest)));
    set_train_row(world, track, train.position.y + step_of(train.heading).y);
    // Tests the state from before this move, so only a train that was already braking can stop.
    if (is_braking && is_station_within(train, 0, 0)) {
        stop_at_station(train);
    } else if (is_station_within(train, 1, braking_distance)) {
        train.state = TrainState::braking;
    }
}

} // namespace

void init_trains(World& world) {
    init_train(world, west_track, station_rows.front(), Heading::south);
    init_train(world, east_track, station_rows.back(), Heading::north);
}

void update_trains(World& world) {
    step_train(world, west_track);
    step_train(world, east_track);
}

} // namespace brackmoor
