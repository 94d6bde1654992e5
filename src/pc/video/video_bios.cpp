/*
 * Carries out the video services by changing the state of the shared devices, which are read again
 * when a frame is made. Mode and font changes both end in `lay_out_text`, which derives the rows
 * from the scan lines and the font height. Each service checks for itself whether the adapter has
 * it.
 */
#include "pc/video/video_bios.h"

namespace brackmoor::pc {

namespace {

constexpr u16 equipment_colour_text = 0x20;

// In the small font 43 rows need 350 lines (350 / 8 = 43), while 400 lines would give 50.
ScanLines scan_lines_at_start(const VideoConfig& config) {
    const bool low = config.adapter == Adapter::ega || config.text_rows == ega_small_text_rows;
    return low ? ScanLines::ega : ScanLines::vga;
}

} // namespace

// `has_ega_services` reads `adapter_`, so that member must be declared, and thus initialised,
// before `mono_`. The scan lines have to be known before the body sets a mode.
VideoBios::VideoBios(const VideoConfig& config, VideoHardware& hardware)
    : hardware_(hardware), adapter_(config.adapter),
      mono_(config.adapter == Adapter::mono || (has_ega_services() && config.mono_monitor)),
      scan_lines_(scan_lines_at_start(config)) {
    set_mode(config.start_mode);
    // Any count other than 25 selects the small font. The rows then follow from the scan lines,
    // not from the number asked for.
    if (config.text_rows != usual_text_rows) {
        lay_out_text(RomFont::small);
    }
}

void VideoBios::set_mode(VideoMode mode) {
    // A mono adapter stays in its one text mode, whatever is asked for.
    mode_ = adapter_ == Adapter::mono ? VideoMode::mono_text : mode;
    // Replacing the whole structure also puts the cursor shape and the display start back to their
    // defaults.
    hardware_.crtc = {.port = mode_ == VideoMode::mono_text ? mono_crtc_port : colour_crtc_port};
    hardware_.attributes.reset();
    hardware_.dac.reset();
    // Both pairings give 25 rows: 350 / 14 and 400 / 16. The text screen is laid out in graphics
    // modes as well.
    lay_out_text(scan_lines_ == ScanLines::ega ? RomFont::medium : RomFont::large);

    if (mode_ == VideoMode::ega_graphics) {
        hardware_.planar.reset();
    } else if (mode_ == VideoMode::tandy_graphics) {
        hardware_.banked.enter_tandy_mode();
    } else if (mode_ == VideoMode::cga_graphics) {
        hardware_.banked.enter_cga_mode();
    }
}

void VideoBios::set_cursor_shape(CursorShape shape) {
    hardware_.crtc.cursor = shape;
}

void VideoBios::select_scan_lines(ScanLines lines) {
    if (has_dac(adapter_)) {
        // Only stored here; the next `lay_out_text` uses it, whether a mode or a font brings that
        // about.
        scan_lines_ = lines;
    }
}

void VideoBios::load_rom_font(RomFont font) {
    if (has_ega_services()) {
        lay_out_text(font);
    }
}

void VideoBios::set_palette_register(int colour, u8 attribute) {
    hardware_.attributes.palette[colour] = attribute;
}

void VideoBios::set_all_palette_registers(const std::array<u8, palette_size>& attributes,
                                          u8 border) {
    hardware_.attributes.palette = attributes;
    hardware_.attributes.border = border;
}

void VideoBios::select_dac_paging(DacPaging paging) {
    if (has_dac(adapter_)) {
        hardware_.attributes.dac_paging = paging;
    }
}

void VideoBios::select_dac_page(u8 page) {
    if (has_dac(adapter_)) {
        hardware_.attributes.dac_page = page;
    }
}

std::optional<DisplayCode> VideoBios::display_combination() const {
    switch (adapter_) {
    case Adapter::vga:
        return mono_ ? DisplayCode::vga_mono : DisplayCode::vga_colour;
    case Adapter::mcga:
        return mono_ ? DisplayCode::mcga_mono : DisplayCode::mcga_colour;
    default:
        return std::nullopt;
    }
}

std::optional<EgaInformation> VideoBios::ega_information() const {
    if (!has_ega_services()) {
        return std::nullopt;
    }
    return EgaInformation{.mono = mono_};
}

u16 VideoBios::equipment_word() const {
    return mono_ ? equipment_mono_text : equipment_colour_text;
}

void VideoBios::lay_out_text(RomFont font) {
    // The division drops a row that does not fit whole: 350 lines in the large font give 21 rows,
    // or 336 lines. The reset also empties the screen and sends the cursor home.
    hardware_.text.reset(number_of(scan_lines_) / number_of(font), number_of(font));
}

} // namespace brackmoor::pc
