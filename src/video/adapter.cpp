/*
 * Asks the BIOS which display is there, starting with the newest service, and rebuilds the user's
 * text screen from that answer at exit. The state from `detect_adapter` has to be kept until
 * `restore_video_mode` takes it. Text screens with more than the usual rows need scan lines, mode,
 * font and cursor set in that order; other screens need the mode alone.
 */
#include "video/adapter.h"

#include "pc/video/video_system.h"

#include <optional>

namespace brackmoor {

namespace {

using pc::DisplayCode;

struct Display {
    AdapterClass adapter;
    bool mono;
};

/// Nothing for the EGA codes, which the older service describes better.
std::optional<Display> display_by_code(DisplayCode code) {
    // The tests rely on the numeric order of the codes: each range takes what the ones before it
    // left over.
    if (code <= DisplayCode::mono) {
        return Display{AdapterClass::mono, true};
    }
    if (code == DisplayCode::cga) {
        return Display{AdapterClass::cga, false};
    }
    if (code <= DisplayCode::ega_mono) {
        return std::nullopt;
    }
    if (code <= DisplayCode::vga_colour) {
        return Display{AdapterClass::vga, code != DisplayCode::vga_colour};
    }
    return Display{AdapterClass::mcga, false};
}

// An EGA code, or no display combination at all, leads on to the EGA service. Without that too,
// the equipment word can tell only mono from CGA.
Display find_display(const pc::VideoBios& bios) {
    if (const auto code = bios.display_combination()) {
        if (const auto display = display_by_code(*code)) {
            return *display;
        }
    }
    if (const auto ega = bios.ega_information()) {
        return {AdapterClass::ega, ega->mono};
    }
    // Compared with the whole mask, because a colour setting shares one of the two bits and would
    // pass a test for non-zero.
    const bool mono = (bios.equipment_word() & pc::equipment_mono_text) == pc::equipment_mono_text;
    return {mono ? AdapterClass::mono : AdapterClass::cga, mono};
}

bool can_show(AdapterClass adapter, int rows) {
    if (rows == pc::vga_small_text_rows) {
        return adapter == AdapterClass::vga;
    }
    return adapter >= AdapterClass::ega &&
           (rows == pc::usual_text_rows || rows == pc::ega_small_text_rows);
}

// Font height decides the rows: 350 EGA lines hold 25 rows of 14 lines, or 43 of 8.
pc::RomFont font_for(AdapterClass adapter, int rows) {
    if (rows != pc::usual_text_rows) {
        return pc::RomFont::small;
    }
    return adapter == AdapterClass::ega ? pc::RomFont::medium : pc::RomFont::large;
}

// The colour port is right here because the caller has just set the colour text mode.
void restore_cursor(pc::VideoSystem& video, int rows, CursorRestore cursor) {
    if (rows == pc::ega_small_text_rows && cursor == CursorRestore::through_crtc) {
        pc::Crtc& crtc = video.hardware().crtc;
        crtc.write(pc::colour_crtc_port, pc::CrtcRegister::cursor_start,
                   pc::underline_cursor.start);
        crtc.write(pc::colour_crtc_port, pc::CrtcRegister::cursor_end, 0);
    } else {
        video.bios().set_cursor_shape(pc::underline_cursor);
    }
}

} // namespace

// Must run before the game sets its own mode, or the saved mode, page and rows would be the
// game's.
VideoState detect_adapter(pc::VideoSystem& video) {
    const pc::VideoBios& bios = video.bios();
    const Display display = find_display(bios);
    return {display.adapter, display.mono, bios.mode(), bios.page(), bios.text_rows()};
}

bool restore_text_mode(pc::VideoSystem& video, AdapterClass adapter, int restore_rows,
                       CursorRestore cursor) {
    if (!can_show(adapter, restore_rows)) {
        return false;
    }
    pc::VideoBios& bios = video.bios();
    // The choice of scan lines takes effect at the next mode set, so it comes first. The font
    // comes after, since a mode set loads the default one again.
    if (adapter != AdapterClass::ega) {
        bios.select_scan_lines(restore_rows == pc::ega_small_text_rows ? pc::ScanLines::ega
                                                                       : pc::ScanLines::vga);
    }
    bios.set_mode(pc::VideoMode::colour_text);
    bios.load_rom_font(font_for(adapter, restore_rows));
    if (adapter != AdapterClass::vga) {
        restore_cursor(video, restore_rows, cursor);
    }
    return true;
}

void restore_video_mode(pc::VideoSystem& video, const VideoState& state, CursorRestore cursor) {
    const bool small_text = state.saved_video_mode == pc::VideoMode::colour_text &&
                            state.text_rows != pc::usual_text_rows;
    // A refusal has changed nothing, so setting the saved mode is still enough.
    if (!small_text || !restore_text_mode(video, state.adapter_class, state.text_rows, cursor)) {
        video.bios().set_mode(state.saved_video_mode);
    }
}

} // namespace brackmoor
