/*
 * Starts simulated video systems with chosen adapters, then checks how detect_adapter classes them
 * and whether restore_video_mode can undo a change of mode. Detection has to run before the mode
 * changes, because the restoring works from the state it returned. Both tests walk through a table
 * and trace the row, so that a failure names its adapter.
 */
#include "pc/video/video_system.h"
#include "video/adapter.h"

#include <gtest/gtest.h>

namespace brackmoor {
namespace {

using pc::Adapter;
using pc::VideoMode;

TEST(DetectAdapter, GivesEveryAdapterItsClass) {
    struct Case {
        Adapter adapter;
        bool mono_monitor;
        AdapterClass expected;
        bool mono_flag;
    };
    // The flag follows the monitor on EGA and VGA, is set for the mono adapter even without a mono
    // monitor, and stays clear on MCGA with one.
    for (const Case& each : {
             Case{Adapter::mono, false, AdapterClass::mono, true},
             Case{Adapter::cga, false, AdapterClass::cga, false},
             Case{Adapter::tandy, false, AdapterClass::cga, false},
             Case{Adapter::ega, false, AdapterClass::ega, false},
             Case{Adapter::ega, true, AdapterClass::ega, true},
             Case{Adapter::vga, false, AdapterClass::vga, false},
             Case{Adapter::vga, true, AdapterClass::vga, true},
             Case{Adapter::mcga, true, AdapterClass::mcga, false},
         }) {
        SCOPED_TRACE(testing::Message() << +number_of(each.adapter) << ", " << each.mono_monitor);
        pc::VideoSystem video{{.adapter = each.adapter, .mono_monitor = each.mono_monitor}};
        const VideoState state = detect_adapter(video);
        EXPECT_EQ(state.adapter_class, each.expected);
        EXPECT_EQ(state.mono_flag, each.mono_flag);
    }
}

TEST(RestoreVideoMode, GivesBackTheScreenFoundAtStart) {
    struct Case {
        pc::VideoConfig start;
        CursorRestore how;
        int rows;
        int scan_lines;
        u8 cursor_end;
    };
    constexpr auto text = VideoMode::colour_text;
    constexpr auto crtc = CursorRestore::through_crtc;
    // Text heights are rows times character height: 43 * 8 = 344, 50 * 8 = 400, 25 * 14 = 350. The
    // EGA with 43 rows comes twice because the cursor's last line depends on the way back: 0
    // through the CRTC, 7 through the BIOS.
    for (const Case& each : {
             Case{{Adapter::vga, text, 25}, crtc, 25, 400, 7},
             Case{{Adapter::vga, text, 43}, crtc, 43, 344, 7},
             Case{{Adapter::vga, text, 50}, crtc, 50, 400, 7},
             Case{{Adapter::ega, text, 25}, crtc, 25, 350, 7},
             Case{{Adapter::ega, text, 43}, crtc, 43, 344, 0},
             Case{{Adapter::ega, text, 43}, CursorRestore::through_bios, 43, 344, 7},
             Case{{Adapter::mcga, text, 43}, crtc, 43, 344, 0},
             Case{{Adapter::mcga, text, 50}, crtc, 25, 400, 7},
             Case{{Adapter::cga, text, 50}, crtc, 25, 400, 7},
             Case{{Adapter::vga, VideoMode::cga_graphics, 25}, crtc, 25, 200, 7},
         }) {
        SCOPED_TRACE(testing::Message()
                     << +number_of(each.start.adapter) << ", " << each.start.text_rows);
        pc::VideoSystem video{each.start};
        const VideoState state = detect_adapter(video);
        // Without this change of mode, a restore that did nothing would pass.
        video.bios().set_mode(VideoMode::ega_graphics);

        restore_video_mode(video, state, each.how);

        EXPECT_EQ(video.bios().mode(), each.start.start_mode);
        EXPECT_EQ(video.bios().text_rows(), each.rows);
        EXPECT_EQ(video.scan_out().height, each.scan_lines);
        EXPECT_EQ(video.hardware().crtc.cursor, (pc::CursorShape{6, each.cursor_end}));
    }
}

} // namespace
} // namespace brackmoor
