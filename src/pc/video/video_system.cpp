/*
 * Builds the frame that the host shows: colour numbers from the device that the current mode
 * selects, with sixteen RGB colours to look them up in. The BIOS sets the mode and the devices;
 * `scan_out` reads them afresh on each call, so a palette change shows without the pixels being
 * redrawn.
 */
#include "pc/video/video_system.h"

#include <algorithm>

namespace brackmoor::pc {

namespace {

using RgbPalette = std::array<u32, palette_size>;

RgbPalette digital_colours(const RgbiPalette& palette) {
    RgbPalette colours{};
    std::ranges::transform(palette, colours.begin(), [](Rgbi colour) { return rgb_of(colour); });
    return colours;
}

RgbPalette planar_colours(const VideoHardware& hardware) {
    RgbPalette colours{};
    for (int colour = 0; colour < palette_size; ++colour) {
        // Two look-ups: the attribute controller turns the colour number into a table entry, and
        // the DAC gives that entry's levels.
        colours[colour] = rgb_of(hardware.dac.colour(hardware.attributes.dac_entry(colour)));
    }
    return colours;
}

} // namespace

// The BIOS sets the start mode on the hardware while it is constructed, so `hardware_` must stay
// declared before `bios_`.
VideoSystem::VideoSystem(const VideoConfig& config)
    : hardware_(config.adapter), bios_(config, hardware_) {}

host::Frame VideoSystem::scan_out() {
    switch (bios_.mode()) {
    case VideoMode::ega_graphics:
        return {whole_screen.width, whole_screen.height,
                hardware_.planar.pixels(hardware_.crtc.display_start), planar_colours(hardware_)};
    case VideoMode::tandy_graphics:
    case VideoMode::cga_graphics:
        return {whole_screen.width, whole_screen.height, hardware_.banked.pixels(),
                digital_colours(hardware_.banked.palette())};
    default:
        return {TextScreen::pixel_width, hardware_.text.pixel_height(),
                hardware_.text.pixels(hardware_.crtc.cursor), digital_colours(standard_palette)};
    }
}

} // namespace brackmoor::pc
