// The compiled city, for tests and benchmarks of the rules.
#pragma once

#include "simulation/simulation.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace brackmoor {

inline const CityMap& calverly_map() {
    static const CityMap map = [] {
        std::ifstream file(BRACKMOOR_DATA_DIR "/calvry.map", std::ios::binary);
        const std::vector<u8> bytes(std::istreambuf_iterator<char>(file), {});
        if (bytes.size() != map_file_size) {
            throw std::runtime_error("calvry.map has not been built");
        }
        CityMap loaded;
        load_map(loaded, bytes);
        return loaded;
    }();
    return map;
}

/// A new game on Professional, with the clock running.
inline World start_in_calverly(u16 seed) {
    World world;
    world.map = calverly_map();
    world.random_seed = seed;
    world.crime_interval = crime_interval_per_level;
    init_world(world);
    start_clock(world.game_clock);
    return world;
}

} // namespace brackmoor
