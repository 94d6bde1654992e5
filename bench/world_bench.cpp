// One tick of the whole city, with no screen. The budget is 2 microseconds.
#include "support/calverly.h"
#include "support/recorded_events.h"

#include <benchmark/benchmark.h>

namespace brackmoor {
namespace {

void world_tick(benchmark::State& state) {
    World world = start_in_calverly(1);
    RecordedEvents events;
    for ([[maybe_unused]] const auto iteration : state) {
        run_world_tick(world, events);
        events.sounds.clear();
    }
}
BENCHMARK(world_tick);

void new_game(benchmark::State& state) {
    World world = start_in_calverly(1);
    for ([[maybe_unused]] const auto iteration : state) {
        init_world(world);
    }
}
BENCHMARK(new_game)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brackmoor
