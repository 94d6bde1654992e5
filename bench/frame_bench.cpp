// Whole frames of the real game on the map screen, as a replay runs them. The budget is 20,000
// frames a second in every build.
#include "support/player.h"

#include <benchmark/benchmark.h>

namespace brackmoor {
namespace {

/// Enough to make nothing of the change of threads on either side.
constexpr int frames_at_a_time = 2000;

/// The view follows a car, so that it scrolls and is full of traffic.
void map_screen(benchmark::State& state, const Build& build, DisplayVersion version) {
    Player player(build);
    player.go_on_duty({.version = version, .sound = SoundType::adlib, .difficulty = 1});
    player.world().map_view.followed_mobile = civilian_cars[0];
    for ([[maybe_unused]] const auto iteration : state) {
        const u16 first_tick = player.world().tick_counter;
        player.run(frames_at_a_time);
        if (static_cast<u16>(player.world().tick_counter - first_tick) != frames_at_a_time) {
            state.SkipWithError("the city stood still");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * frames_at_a_time);
}

/// The game runs on a thread of its own.
void count_both_threads(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(map_screen, vga, ega_build(), DisplayVersion::vga)->Apply(count_both_threads);
BENCHMARK_CAPTURE(map_screen, ega, ega_build(), DisplayVersion::ega)->Apply(count_both_threads);
BENCHMARK_CAPTURE(map_screen, tandy, tandy_build(), {})->Apply(count_both_threads);
BENCHMARK_CAPTURE(map_screen, cga, cga_build(), {})->Apply(count_both_threads);

} // namespace
} // namespace brackmoor
