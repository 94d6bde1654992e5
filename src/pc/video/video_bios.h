// The BIOS video services (INT 10h), with the equipment word and the data-area values that go with
// them. A service that the adapter's BIOS lacks does nothing, or answers nothing.
#pragma once

#include "pc/video/video_hardware.h"

#include <optional>

namespace brackmoor::pc {

/// The answers to "read display combination".
enum class DisplayCode : u8 {
    none,
    mono,
    cga,
    reserved,
    ega_colour,
    ega_mono,
    professional,
    vga_mono,
    vga_colour,
    mcga_mono = 0x0B,
    mcga_colour,
};

struct EgaInformation {
    bool mono = false;
};

/// The value is the height of a character.
enum class RomFont : u8 { small = 8, medium = 14, large = 16 };

enum class ScanLines : u16 { ega = 350, vga = 400 };

/// Bits 4-5 of the equipment word give the start-up mode; both set means monochrome.
inline constexpr u16 equipment_mono_text = 0x30;

class VideoBios {
public:
    VideoBios(const VideoConfig& config, VideoHardware& hardware);

    /// Clears the screen and resets the colours and the cursor.
    void set_mode(VideoMode mode);
    VideoMode mode() const { return mode_; }
    u8 page() const { return 0; }

    void set_cursor_shape(CursorShape shape);
    /// Takes effect when a text mode is next set.
    void select_scan_lines(ScanLines lines);
    /// The screen gets as many rows as fit.
    void load_rom_font(RomFont font);
    int text_rows() const { return hardware_.text.rows(); }

    void set_palette_register(int colour, u8 attribute);
    void set_all_palette_registers(const std::array<u8, palette_size>& attributes, u8 border);
    void select_dac_paging(DacPaging paging);
    void select_dac_page(u8 page);

    std::optional<DisplayCode> display_combination() const;
    std::optional<EgaInformation> ega_information() const;
    u16 equipment_word() const;
    u16 crtc_port() const { return hardware_.crtc.port; }

private:
    bool has_ega_services() const { return adapter_ == Adapter::ega || has_dac(adapter_); }
    void lay_out_text(RomFont font);

    VideoHardware& hardware_;
    Adapter adapter_;
    bool mono_;
    VideoMode mode_ = VideoMode::colour_text;
    ScanLines scan_lines_;
};

} // namespace brackmoor::pc
