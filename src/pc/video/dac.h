// The VGA's table of 256 colours. An adapter without one behaves like a table that cannot be
// written.
#pragma once

#include "pc/video/attribute_controller.h"
#include "pc/video/rgbi.h"

#include <array>

namespace brackmoor::pc {

class Dac {
public:
    explicit Dac(bool writable) : writable_(writable) { reset(); }

    /// Makes every attribute value look as it does on a 200-line digital monitor.
    void reset() {
        for (std::size_t entry = 0; entry < colours_.size(); ++entry) {
            colours_[entry] = dac_colour_of(colour_of_attribute(static_cast<u8>(entry)));
        }
    }

    /// Only the low six bits of each level arrive.
    void write(u8 entry, DacColour colour) {
        const auto six_bits = [](u8 level) { return static_cast<u8>(level & DacColour::full); };
        if (writable_) {
            colours_[entry] = {six_bits(colour.red), six_bits(colour.green), six_bits(colour.blue)};
        }
    }

    DacColour colour(u8 entry) const { return colours_[entry]; }

private:
    bool writable_;
    std::array<DacColour, 256> colours_{};
};

} // namespace brackmoor::pc
