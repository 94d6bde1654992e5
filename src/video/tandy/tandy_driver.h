// The display driver of the Tandy build: sixteen colours from fixed palettes, two pixels to a byte,
// colour 0 transparent.
#pragma once

#include "video/common/planar_images.h"
#include "video/packed/packed_driver.h"

namespace brackmoor {

class TandyDriver final : public PackedDriver<pc::tandy_bits_per_pixel> {
public:
    TandyDriver(pc::Machine& machine, DataFiles& files);

    void enter_game_mode(DisplayVersion version) override;
    void convert_graphics() override;

    void set_game_palette() override;
    void set_zone_palette() override;
    void set_picture_palette(PaletteNumber palette) override;
    void blank_palette() override;
    void set_street_light_step(int step) override;

    /// A picture is packed by way of the screen, so these two leave it there under a black palette.
    void unpack_picture(Picture picture) override;
    void unpack_picture_with_figure(Picture picture, Image figure, Rect place) override;

private:
    SpriteCutout sprite_cutout(Sprite sprite) override;
    LayerCutout layer_cutout(int layer) override;
    PointerCutout pointer_cutout(int shift) override;
    MutableBytes picture_memory() override;

    void set_palette_16(const pc::RgbiPalette& palette);
    void set_palette_entry(Colour colour, pc::Rgbi shown);
    PlanarPicture unpack_picture_blanked(Picture picture);
    void convert_picture(const PlanarPicture& picture);

    std::array<PointerCutout, Screen::Layout::pixels_per_byte> pointers_{};
};

} // namespace brackmoor
