// Everything that a screen or an order works with, in one place.
#pragma once

#include "input/keyboard.h"
#include "sound/sound.h"
#include "ui/build_traits.h"
#include "ui/grid_printer.h"
#include "ui/language.h"
#include "ui/pointer.h"
#include "ui/ticker.h"
#include "ui/ticks.h"
#include "ui/windows.h"
#include "video/display_driver.h"
#include "video/prop_font.h"
#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

class DataFiles;

/// What the interface is built on. All of it outlives the `Ui`.
struct UiServices {
    const BuildTraits& traits;
    pc::Machine& machine;
    const DataFiles& files;
    DisplayDriver& driver;
    Keyboard& keyboard;
    Sound& sound;
    World& world;
    Events& events;
    Ticks& ticks;
};

struct Ui : UiServices {
    explicit Ui(const UiServices& services);
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    LanguageTexts texts;
    PropFont font;
    GridPrinter grid;
    Windows windows;
    Pointer pointer;
    Ticker ticker;
    u16 display_start_offset = 0; ///< only the developers' keys move it
    /// Counts the map screen's returns, after a trial for one: an order that waits on the map
    /// sees by it that its prompt was wiped.
    u16 map_screen_returns = 0;
};

} // namespace brackmoor
