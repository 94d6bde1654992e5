// The display driver of the CGA build: the four fixed colours of the BIOS mode, four pixels to a
// byte, and a mask with every image that has a transparent part.
#pragma once

#include "video/packed/packed_driver.h"

namespace brackmoor {

class CgaDriver final : public PackedDriver<pc::cga_bits_per_pixel> {
public:
    CgaDriver(pc::Machine& machine, DataFiles& files);

    void enter_game_mode(DisplayVersion version) override;
    void convert_graphics() override;

    void set_game_palette() override {}
    void set_zone_palette() override {}
    void set_picture_palette(PaletteNumber /*palette*/) override {}
    void blank_palette() override {}
    void set_street_light_step(int /*step*/) override {}

    void unpack_picture(Picture picture) override;
    void unpack_picture_with_figure(Picture picture, Image figure, Rect place) override;

    void draw_computer_panel(Panel panel) override;
    void draw_image(Image image, Point at) override;

private:
    SpriteCutout sprite_cutout(Sprite sprite) override;
    LayerCutout layer_cutout(int layer) override;
    PointerCutout pointer_cutout(int shift) override;
    MutableBytes picture_memory() override;

    void build_pointer_shifts();

    std::array<PointerCutout, Screen::Layout::pixels_per_byte> pointers_{};
};

} // namespace brackmoor
