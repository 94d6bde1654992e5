/*
 * Feeds the frame pacer, the sound pacer and the viewport with invented times, queue lengths and
 * window sizes, so nothing here sleeps or opens a device. The pacers are driven in sequences in
 * which an answer shapes the next input, as a late caller or a draining queue would. The viewport
 * is checked both for where the picture lies and for which game pixel a window point meets.
 */
#include "host/frame_pacer.h"
#include "host/sound_pacer.h"
#include "host/viewport.h"

#include <gtest/gtest.h>

#include <random>

namespace brackmoor::host {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, OversleepingDoesNotSlowTheGame) {
    FramePacer pacer;
    const auto start = pacer.next_frame(Clock::time_point(1h));
    auto due = start;
    for (int frame = 0; frame < 600; ++frame) {
        // 600 frames are to take 10 s, about 16.7 ms each, so every tenth call, 20 ms late, comes
        // after the following frame was due. The total only holds if lateness is not added to the
        // schedule.
        due = pacer.next_frame(due + (frame % 10 == 0 ? 20ms : 3ms));
    }
    EXPECT_LT(std::chrono::abs(due - start - 10s), 1ms);
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
    FramePacer pacer;
    const auto stall_end = pacer.next_frame(Clock::time_point(1h)) + 5s;
    // Five seconds behind, the missed frames are given up and the schedule starts again from now.
    EXPECT_EQ(pacer.next_frame(stall_end), stall_end);
    EXPECT_EQ(pacer.next_frame(stall_end + 1ms), stall_end + FramePacer::frame_time);
}

TEST(SoundPacer, KeepsADriftingDeviceFedWithoutLagForAnHour) {
    constexpr int gulp = 480;
    constexpr int frames = 60 * 60 * frames_per_second;
    for (const double device_speed : {0.995, 1.0, 1.005}) {
        SCOPED_TRACE(device_speed);
        SoundPacer pacer;
        std::minstd_rand random;
        int queued = 0;
        double gulps = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const auto lateness = static_cast<double>(random() % (samples_per_frame / 2));
            // The device takes whole gulps, counted from the very start so that rounding does not
            // add up.
            for (; gulps * gulp < (frame * samples_per_frame + lateness) * device_speed; ++gulps) {
                // Gulps due in frame 0 are counted but not taken, as nothing has been queued yet.
                queued -= frame == 0 ? 0 : gulp;
                ASSERT_GE(queued, 0) << "a gap at frame " << frame;
            }
            const auto length = static_cast<int>(pacer.fit({}, queued).size());
            ASSERT_TRUE(frame == 0 || std::abs(length - samples_per_frame) <= 8) << frame;
            queued += length;
            ASSERT_LT(queued, samples_per_second * 80 / 1000);
        }
    }
}

TEST(SoundPacer, StretchesSmoothlyAndDropsWhatWouldComeLate) {
    FrameSound ramp;
    std::ranges::generate(ramp, [level = 0]() mutable { return static_cast<i16>(level += 10); });
    SoundPacer pacer;
    std::span<const i16> fitted;
    for (int frame = 0; frame < 100; ++frame) {
        fitted = pacer.fit(ramp, 1);
    }
    EXPECT_GT(fitted.size(), ramp.size());
    EXPECT_EQ(fitted.front(), ramp.front());
    EXPECT_EQ(fitted.back(), ramp.back());
    for (std::size_t i = 1; i < fitted.size(); ++i) {
        // The ramp rises by 10 a sample, so a repeated sample would show as a step of 0 and a
        // skipped one as 20.
        ASSERT_NEAR(fitted[i] - fitted[i - 1], 10, 1);
    }
    EXPECT_TRUE(pacer.fit(ramp, samples_per_second).empty());
}

TEST(Viewport, TheMouseReachesEveryEdgeOfTheScreenInAnyWindow) {
    const struct {
        Point window;
        // The picture keeps a shape of 4 to 3 and is centred: 1080 high gives 1440 wide, and half
        // of the remaining 480 is the 240 on the left.
        Rect viewport;
    } cases[] = {{{960, 720}, {0, 0, 960, 720}},
                 {{1920, 1080}, {240, 0, 1440, 1080}},
                 {{400, 900}, {0, 300, 400, 300}}};
    for (const auto& c : cases) {
        const Rect viewport = viewport_in(c.window.x, c.window.y);
        EXPECT_EQ(viewport, c.viewport);
        EXPECT_EQ(game_pixel_at(viewport.top_left(), viewport), (Point{0, 0}));
        EXPECT_EQ(game_pixel_at({viewport.right() - 1, viewport.bottom() - 1}, viewport),
                  (Point{319, 199}));
    }
}

} // namespace
} // namespace brackmoor::host
