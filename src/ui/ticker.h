// Radio messages: posted as codes into a ring, and scrolled through the bottom-left panel a pixel
// each tick. While there is something to show, the ticker's window covers the officer's panel.
#pragma once

#include "video/ticker_strip.h"
#include "world/text.h"

#include <array>

namespace brackmoor {

struct Ui;

struct Ticker {
    static constexpr u8 ticks_per_character = 8;

    std::array<RadioCode, 256> message_ring{}; ///< `none` marks a free slot
    u8 read_index = 0;                         ///< wraps with the ring
    bool open = false;
    RadioCode current = RadioCode::none; ///< the code whose text is coming in
    u16 position = 0;                    ///< of that text's next character
    u8 countdown = 0;                    ///< ticks until that character is due
    TickerStrip strip;

    friend bool operator==(const Ticker&, const Ticker&) = default;
};

void init_ticker(Ticker& ticker);

/// False, and the code is dropped, when the ring is full.
bool post_message(Ticker& ticker, RadioCode code);
/// The oldest code not yet shown, or `none`.
RadioCode fetch_message(Ticker& ticker);

/// Once a game tick. The ticker pauses while the map is covered.
void update_ticker(Ui& ui);
void redraw_ticker(Ui& ui);

} // namespace brackmoor
