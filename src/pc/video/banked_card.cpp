/*
 * Keeps the picture packed as the adapter lays it out, and unpacks the whole screen to one colour
 * number a pixel only when asked after the memory was handed out.
 */
#include "pc/video/banked_card.h"

#include "pc/video/pixel_tables.h"

#include <algorithm>
#include <cstring>

namespace brackmoor::pc {

namespace {

template <int bits_per_pixel>
void unpack_screen(Bytes memory, MutableBytes pixels) {
    using Layout = BankedLayout<bits_per_pixel>;
    std::size_t next = 0;
    for (int y = 0; y < whole_screen.height; ++y) {
        for (const u8 byte : memory.subspan(Layout::screen_address({0, y}), Layout::pitch)) {
            const auto& unpacked = pixels_of_byte<bits_per_pixel>[byte];
            std::memcpy(&pixels[next], unpacked.data(), unpacked.size());
            next += unpacked.size();
        }
    }
}

} // namespace

void BankedCard::enter_tandy_mode() {
    tandy_mode_ = true;
    palette_ = standard_palette;
    // Going through memory() also sets `written_`, so the next pixels() unpacks at the new mode's
    // depth.
    std::ranges::fill(memory(), 0);
}

void BankedCard::enter_cga_mode() {
    tandy_mode_ = false;
    palette_ = {Rgbi::black, Rgbi::light_cyan, Rgbi::light_magenta, Rgbi::white};
    std::ranges::fill(memory(), 0);
}

void BankedCard::write_palette_register(int colour, Rgbi shown) {
    if (tandy_mode_) {
        palette_[colour] = shown;
    }
}

Bytes BankedCard::pixels() {
    // Palette writes need no new unpacking, as these are colour numbers, not colours.
    if (written_) {
        if (tandy_mode_) {
            unpack_screen<tandy_bits_per_pixel>(memory_, pixels_);
        } else {
            unpack_screen<cga_bits_per_pixel>(memory_, pixels_);
        }
        written_ = false;
    }
    return pixels_;
}

} // namespace brackmoor::pc
