// The one-bit picture of the ticker line, into which characters slide from the right.
#pragma once

#include "base/types.h"

#include <array>

namespace brackmoor {

/// Bit 7 is the leftmost pixel of a byte; a 1 is background and a 0 is ink.
class TickerStrip {
public:
    static constexpr int lines = 8;
    static constexpr int line_bytes = 20;
    using Picture = std::array<u8, lines * line_bytes>;

    TickerStrip() { reset_ticker_strip(); }

    /// Makes it all background.
    void reset_ticker_strip();
    /// The character that the next eight shifts bring in; one that the font lacks is blank.
    void ticker_load_char(char character, Bytes font8);
    /// Moves everything one pixel to the left.
    void ticker_shift();

    /// The strip as it is drawn, with its corners rounded off.
    Picture with_rounded_ends() const;

    friend bool operator==(const TickerStrip&, const TickerStrip&) = default;

    Picture ticker_strip{};
    std::array<u8, lines> ticker_glyph{}; ///< what is still to come of the entering character
};

} // namespace brackmoor
