/*
 * Turns queued radio codes into text that moves through the panel. `update_ticker` drives it: it
 * fetches a code, opens the window, loads a character whenever the countdown reaches zero, and
 * shifts the strip on every tick that it runs; `redraw_ticker` paints the strip separately. The
 * `open` flag is shared with the officer panel, which leaves its picture undrawn while it is set.
 */
#include "ui/ticker.h"

#include "files/data_files.h"
#include "ui/officer_panel.h"
#include "ui/ui.h"
#include "world/names.h"

#include <utility>

namespace brackmoor {
namespace {

std::string_view text_of(const LanguageTexts& texts, RadioCode code) {
    const int officer = number_of(code) - number_of(RadioCode::first_officer);
    const int building = number_of(code) - number_of(RadioCode::first_building);
    // Building codes lie above officer codes, so they must be tested first; a building also passes
    // the officer test.
    if (building >= 0) {
        return building < BuildingId::count ? get_building_name(BuildingId(building)) : "";
    }
    if (officer >= 0) {
        return get_officer_name(OfficerId(officer));
    }
    return texts.get_language_text(nth_after(Text::radio_base, number_of(code)));
}

bool start_next_text(Ticker& ticker) {
    ticker.current = fetch_message(ticker);
    ticker.position = 0;
    return ticker.current != RadioCode::none;
}

/// Texts follow one another without a gap. False when the last one has run out.
bool load_next_character(Ui& ui) {
    Ticker& ticker = ui.ticker;
    // A loop rather than a single test, so that empty texts are passed over within the same tick.
    while (ticker.position >= text_of(ui.texts, ticker.current).size()) {
        if (!start_next_text(ticker)) {
            return false;
        }
    }
    const char character = text_of(ui.texts, ticker.current)[ticker.position++];
    ticker.strip.ticker_load_char(character, ui.files.area(DataFile::font8));
    ticker.countdown = Ticker::ticks_per_character;
    return true;
}

void open_ticker_window(Ui& ui) {
    if (std::exchange(ui.ticker.open, true)) {
        return;
    }
    const PointerLifted lifted(ui.pointer);
    ui.driver.draw_computer_panel(Panel::message_window);
    ui.ticker.strip.reset_ticker_strip();
    // Makes the first character load in the tick that opens the window.
    ui.ticker.countdown = 0;
}

void close_ticker_window(Ui& ui) {
    // Must be cleared first, since `draw_officer_panel` draws no picture while the ticker is open.
    ui.ticker.open = false;
    draw_officer_panel(ui);
}

} // namespace

void init_ticker(Ticker& ticker) {
    ticker = {};
}

bool post_message(Ticker& ticker, RadioCode code) {
    for (std::size_t ahead = 0; ahead < ticker.message_ring.size(); ++ahead) {
        // The cast wraps the index round the 256 slots: from a `read_index` of 254, the fourth
        // slot tried is 257 - 256 = 1.
        RadioCode& slot = ticker.message_ring[static_cast<u8>(ticker.read_index + ahead)];
        if (slot == RadioCode::none) {
            slot = code;
            return true;
        }
    }
    return false;
}

RadioCode fetch_message(Ticker& ticker) {
    const RadioCode code = std::exchange(ticker.message_ring[ticker.read_index], RadioCode::none);
    // On an empty ring the index stays put, because the next post goes into that very slot.
    if (code != RadioCode::none) {
        ++ticker.read_index;
    }
    return code;
}

void update_ticker(Ui& ui) {
    Ticker& ticker = ui.ticker;
    if (!ui.world.map_view.is_on()) {
        return;
    }
    if (ticker.current == RadioCode::none) {
        if (!start_next_text(ticker)) {
            return;
        }
        open_ticker_window(ui);
    }
    // Loading sets the countdown to 8, so the decrement below never starts from zero. The window
    // closes only when the ring has nothing more to follow on.
    if (ticker.countdown == 0 && !load_next_character(ui)) {
        close_ticker_window(ui);
        return;
    }
    ticker.strip.ticker_shift();
    --ticker.countdown;
}

void redraw_ticker(Ui& ui) {
    if (ui.ticker.open && ui.world.map_view.is_on()) {
        ui.driver.ticker_draw(ui.ticker.strip);
    }
}

} // namespace brackmoor
