// The EGA/VGA driver's mode and colours.

#include "pc/video/video_system.h"
#include "video/common/palette_table.h"
#include "video/ega/ega_driver.h"

#include <numeric>

namespace brackmoor {

namespace {

using pc::AttributeController;

// clang-format off
constexpr std::array<pc::DacColour, pc::palette_size> vga_game_palette{{
    { 0,  0,  0}, {45, 45, 45}, {27, 27, 27}, {36, 36, 36},
    {18, 18, 18}, {36,  9,  0}, {45,  9,  0}, { 9,  9,  9},
    {27,  9,  0}, {18, 18, 18}, { 0,  0, 18}, { 0,  0, 27},
    { 0, 27,  0}, {27, 18,  0}, {36, 27,  0}, {45, 36, 27},
}};

constexpr std::array<pc::DacColour, pc::palette_size> vga_zone_palette{{
    { 0,  0,  0}, {60, 60, 60}, {55, 56, 60}, {51, 52, 60},
    {47, 47, 60}, {43, 44, 61}, {39, 40, 61}, {35, 35, 61},
    { 0, 42, 61}, { 0, 29, 60}, {22, 24, 62}, {12, 13, 62},
    {34, 17, 15}, { 9, 10, 44}, { 4,  5, 63}, { 0,  1, 63},
}};

// Shades for the lamp colour, darkest first. Step 0 is {18, 18, 18}, the same as entry 9 of the
// game palette, so a fresh game palette shows the lamps at step 0.
constexpr std::array<pc::DacColour, 8> street_light_shades{{
    {18, 18, 18}, {27, 27, 18}, {45, 36, 18}, {54, 45, 18},
    {63, 54, 18}, {63, 63, 27}, {63, 63, 36}, {63, 63, 45},
}};
// clang-format on

} // namespace

void EgaDriver::enter_game_mode(DisplayVersion version) {
    display_version_ = version;
    pc::VideoBios& bios = video().bios();
    bios.set_mode(pc::VideoMode::ega_graphics);
    if (is_vga()) {
        // Sixteen pages of 16 entries divide up the 256 of the DAC. Page 0 makes entries 0-15 the
        // ones on show, and those are the entries that `set_palette_16` writes.
        bios.select_dac_paging(pc::DacPaging::sixteen_pages);
        bios.select_dac_page(0);
        set_identity_attributes();
    }
    set_game_palette();
    screen_.rest();
}

/// Sends colour n to DAC entry n.
void EgaDriver::set_identity_attributes() {
    // A mode set loads the BIOS's own attribute values, which need not equal the colour number.
    // With n in register n, a write to DAC entry 9 changes the pixels of colour 9.
    std::array<u8, pc::palette_size> identity{};
    std::iota(identity.begin(), identity.end(), 0);
    video().bios().set_all_palette_registers(identity, 0);
    video().hardware().attributes.write(AttributeController::colour_select_register, 0);
}

// A VGA takes its shades from `vga` through the DAC and ignores `ega`. An EGA has no DAC, so there
// the attribute register of each colour gets the converted `ega` entry.
void EgaDriver::set_palette_16(const VgaPalette& vga, const pc::RgbiPalette& ega) {
    for (Colour colour = 0; colour < pc::palette_size; ++colour) {
        if (is_vga()) {
            set_palette_entry(colour, vga[colour]);
        } else {
            video().hardware().attributes.write(colour, pc::attribute_of(ega[colour]));
        }
    }
}

void EgaDriver::set_palette_entry(Colour colour, pc::DacColour shade) {
    if (is_vga()) {
        video().hardware().dac.write(colour, shade);
    }
}

void EgaDriver::set_game_palette() {
    set_palette_16(vga_game_palette, fixed_palette(PaletteNumber::game));
}

void EgaDriver::set_zone_palette() {
    set_palette_16(vga_zone_palette, fixed_palette(PaletteNumber::zone));
}

// The picture must be unpacked first, since its colours are read from there. On an EGA they go
// unused and the fixed `palette` decides.
void EgaDriver::set_picture_palette(PaletteNumber palette) {
    VgaPalette own_colours;
    for (int colour = 0; colour < pc::palette_size; ++colour) {
        own_colours[colour] = unpacked_picture().colour(colour);
    }
    set_palette_16(own_colours, fixed_palette(palette));
}

// Empty tables are all zeros, which is black on either adapter. Video memory keeps its contents,
// so the next palette brings the image back.
void EgaDriver::blank_palette() {
    set_palette_16({}, {});
}

// `step` indexes the eight shades, so it must be 0-7. On an EGA nothing changes, because
// `set_palette_entry` acts on a VGA alone.
void EgaDriver::set_street_light_step(int step) {
    set_palette_entry(colours::lamp, street_light_shades[step]);
}

void EgaDriver::set_border_colour(Colour colour) {
    video().hardware().attributes.write(AttributeController::overscan_register, colour);
}

void EgaDriver::set_display_start(u16 offset) {
    pc::Crtc& crtc = video().hardware().crtc;
    crtc.write(crtc_port(), pc::CrtcRegister::start_address_low, low_byte(offset));
    crtc.write(crtc_port(), pc::CrtcRegister::start_address_high, high_byte(offset));
}

// The low byte is the register and the high byte its value: 0x0711 writes 7 to register 0x11.
void EgaDriver::write_attribute_pair(u16 pair) {
    video().hardware().attributes.write(low_byte(pair), high_byte(pair));
}

void EgaDriver::set_palette_register_bios(Colour colour, u8 attribute) {
    video().bios().set_palette_register(colour, attribute);
}

// Colour n fills the 16 pixels from x = 16n, so colour 9 starts at 144 and the bar is 256 pixels
// wide.
void EgaDriver::draw_palette_bar() {
    constexpr Rect swatch{0, 112, 16, 8};
    for (Colour colour = 0; colour < pc::palette_size; ++colour) {
        fill_window({colour * swatch.width, swatch.top, swatch.width, swatch.height}, colour);
    }
}

} // namespace brackmoor
