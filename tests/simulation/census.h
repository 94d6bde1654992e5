// Watches a city that nobody interferes with.
#pragma once

#include "support/calverly.h"
#include "support/world_fixture.h"

#include <algorithm>
#include <iostream>

namespace brackmoor {

// Call watch once, then expect_a_living_city. The totals are kept between the two, and ticks are
// counted from 1 within a watch, so a second watch would mix up its times with those of the first.
class Census {
public:
    std::array<int, crime_type_count> crimes{};
    int train_rides = 0;
    int drunks = 0;
    int vehicles_off_road = 0;
    int longest_standstill = 0; ///< of a civilian car, in ticks
    int longest_platform_wait = 0;
    RecordedEvents events;

    void watch(World& world, int days) {
        // The clock counts down: with 8 days left, watching 1 day ends as soon as 7 are left.
        const int last_day = world.game_clock.days_left - days;
        for (int tick = 1; world.game_clock.days_left > last_day; ++tick) {
            run_world_tick(world, events);
            if (tick % ticks_between_looks == 0) {
                look_at_people(world, tick);
                look_at_vehicles(world, tick);
                // Sounds would pile up over days of play. The faults stay, as they are judged at
                // the end.
                events.sounds.clear();
            }
        }
        // Tallies the records that are in the table at the end, whatever their type.
        for (const CrimeRecord& crime : world.crimes.crime_table) {
            ++crimes[number_of(crime.type)];
        }
        std::cout << world.crimes.crimes_reported << " crimes, " << train_rides << " train rides, "
                  << drunks << " drunks, longest standstill " << longest_standstill / 60 << " s\n";
    }

    void expect_a_living_city() const {
        constexpr int minute_of_play = 3600;
        EXPECT_THAT(events.faults, testing::IsEmpty());
        EXPECT_GT(train_rides, 0);
        EXPECT_LT(longest_platform_wait, minute_of_play);
        // Unlike the other figures, this one is counted anew at each look, so it tells of the last
        // look only.
        EXPECT_GT(drunks, 0);
        EXPECT_EQ(vehicles_off_road, 0);
        EXPECT_LT(longest_standstill, minute_of_play);
    }

private:
    /// A civilian car's step, so that none of its cells is missed.
    static constexpr int ticks_between_looks = 20;

    struct Sighting {
        Cell place;
        int since = 0;
    };

    std::array<bool, pedestrians.count> was_riding_{};
    // The last look at which he was not waiting. If that was tick 400 and he still waits at 1000,
    // his wait is 600.
    std::array<int, pedestrians.count> came_to_platform_{};
    std::array<Sighting, civilian_cars.count> sightings_{};

    void look_at_people(const World& world, int tick) {
        drunks = 0;
        for (const MobileId id : pedestrians) {
            const bool is_riding = is_inside_train(world[id]);
            // A ride counts when it ends: he was inside at the last look and no longer is.
            train_rides += was_riding_[id.index] && !is_riding ? 1 : 0;
            was_riding_[id.index] = is_riding;
            // Criminals are reset at each look, so their time on a platform never counts.
            if (criminals.contains(id) || world[id].state != PersonState::waiting_on_platform) {
                came_to_platform_[id.index] = tick;
            }
            longest_platform_wait =
                std::max(longest_platform_wait, tick - came_to_platform_[id.index]);
            drunks += world[id].has(MobileFlag::drunk) ? 1 : 0;
        }
    }

    void check_on_road(const World& world, MobileId id) {
        // Adds one for each look, so a single vehicle off the road for three looks counts three
        // times.
        vehicles_off_road += is_road(world.map[world[id].position]) ? 0 : 1;
    }

    void look_at_vehicles(const World& world, int tick) {
        for (const MobileId id : civilian_cars) {
            check_on_road(world, id);
            Sighting& last = sightings_[civilian_cars.place_of(id)];
            if (world[id].position != last.place) {
                last = {world[id].position, tick};
            }
            longest_standstill = std::max(longest_standstill, tick - last.since);
        }
        for (const MobileId id : rookie_cars) {
            check_on_road(world, id);
        }
        for (const MobileId id : {coroner_van, ambulance, swat_van}) {
            check_on_road(world, id);
        }
    }
};

} // namespace brackmoor
