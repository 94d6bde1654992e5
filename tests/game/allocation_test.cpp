/*
 * Counts the calls of the replaced operator new throughout the program, and fails if the game
 * allocates while on duty. The test reads the count at two frames of one run and expects no
 * difference.
 */
#include "support/player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations = 0;

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace brackmoor {
namespace {

TEST(Tick, AllocatesNothing) {
    for (const Build& build : {ega_build(), tandy_build(), cga_build()}) {
        Player player(build);
        player.go_on_duty({.sound = SoundType::speaker, .difficulty = 1});
        player.world().map_view.followed_mobile = civilian_cars[0];
        // Shows that the replaced operator is in use; otherwise the count would stay at zero and
        // the test would pass for nothing.
        ASSERT_GT(allocations, 0);

        // Both counts are taken inside the run, which itself allocates when it starts.
        int frame = 0;
        long at_start = 0;
        long at_end = 0;
        // Frame 2 sets the start. The other frames set the end, of which the value from frame
        // 15,000 remains.
        ASSERT_TRUE(player.run_until([&] {
            (++frame == 2 ? at_start : at_end) = allocations;
            return frame == 15'000;
        }));
        EXPECT_EQ(at_end, at_start);
        // A city in which nothing happened would prove little.
        EXPECT_GT(player.world().crimes.crimes_reported, 0);
    }
}

} // namespace
} // namespace brackmoor
