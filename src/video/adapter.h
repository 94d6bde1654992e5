// Finding out which display adapter the program runs on, and giving the user's screen back at exit.
#pragma once

#include "pc/video/video_config.h"

namespace brackmoor {

namespace pc {
class VideoSystem;
}

/// In rising order of ability, as far as the game cares.
enum class AdapterClass : u8 { mono, cga, ega, vga, mcga };

/// What was found at start.
struct VideoState {
    AdapterClass adapter_class = AdapterClass::mono;
    bool mono_flag = false;
    pc::VideoMode saved_video_mode = pc::VideoMode::colour_text;
    u8 saved_video_page = 0;
    int text_rows = 0;
};

/// How a 43-row screen gets its cursor back on an adapter other than the VGA.
enum class CursorRestore : u8 {
    through_crtc, ///< the EGA/VGA build
    through_bios, ///< the Tandy and CGA builds
};

VideoState detect_adapter(pc::VideoSystem& video);

/// Rebuilds a text screen of 25, 43 or 50 rows. Returns false, having changed nothing, if the
/// adapter cannot show that many.
bool restore_text_mode(pc::VideoSystem& video, AdapterClass adapter, int restore_rows,
                       CursorRestore cursor);

/// Puts back the screen found at start, or failing that the plain text screen.
void restore_video_mode(pc::VideoSystem& video, const VideoState& state, CursorRestore cursor);

} // namespace brackmoor
