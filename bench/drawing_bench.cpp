// What a frame spends on the map view, and on showing the screen.

#include "video/driver_rig.h"

#include <benchmark/benchmark.h>

#include <array>

namespace brackmoor {
namespace {

/// Sixty sprites, some sharing a cell and a quarter of them behind their block's mask.
void busy_map_view(benchmark::State& state, ScreenKind screen) {
    // The rig, with its driver, is built before the loop, so its setup stays out of the timing.
    DriverRig rig{screen};
    std::array<u8, max_view_cells> blocks{};
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Runs from 0 to 999 and shifts blocks, cells and sprites alike, so successive iterations
        // draw different pictures.
        frame = (frame + 1) % 1000;
        for (int cell = 0; cell < max_view_cells; ++cell) {
            // The cast keeps the low byte, which is a valid block number because there are 256
            // blocks. With frame 1, cell 7 gets 260, stored as 4.
            blocks[cell] = static_cast<u8>(cell * 37 + frame);
        }
        rig.driver->set_map_tiles(blocks, 20);
        for (int count = 0; count < 60; ++count) {
            // Counts 50 to 59 return to the cells of counts 0 to 9, which makes ten cells hold two
            // sprites. The remainder by 380 keeps the image below sprite_count.
            rig.driver->compose_map_cell((count % 50 * 13 + frame) % max_view_cells,
                                         Sprite::civilian_car + (count * 29 + frame) % 380,
                                         count % 4 == 0 ? SpriteCover::behind_block_mask
                                                        : SpriteCover::whole);
        }
        rig.driver->draw_map_view();
    }
}

void scan_out(benchmark::State& state, ScreenKind screen) {
    DriverRig rig{screen};
    rig.scribble();
    for ([[maybe_unused]] auto iteration : state) {
        // One pixel is written before each frame is fetched; scan_out_unchanged measures the same
        // fetch without a write.
        rig.driver->plot_pixel({0, 0}, 1);
        benchmark::DoNotOptimize(rig.frame());
    }
}

void scan_out_unchanged(benchmark::State& state) {
    DriverRig rig{ScreenKind::vga};
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(rig.frame());
    }
}

BENCHMARK_CAPTURE(busy_map_view, vga, ScreenKind::vga)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(busy_map_view, ega, ScreenKind::ega)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(busy_map_view, tandy, ScreenKind::tandy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(busy_map_view, cga, ScreenKind::cga)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(scan_out, vga, ScreenKind::vga)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(scan_out, tandy, ScreenKind::tandy)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(scan_out, cga, ScreenKind::cga)->Unit(benchmark::kMicrosecond);
BENCHMARK(scan_out_unchanged)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace brackmoor
