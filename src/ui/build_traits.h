// The few things that the screens and orders do differently from build to build. The values given
// here are those of the EGA/VGA build.
#pragma once

#include "base/key.h"
#include "ui/windows.h"
#include "video/picture_layout.h"

#include <array>

namespace brackmoor {

struct BuildTraits {
    struct ZoneInks {
        Colour unpatrolled = 7;
        Colour selected_rookie = 1;
        Colour other_rookie = 0;
    };

    WindowColours menu_colours{colours::white,
                               colours::dark_blue}; ///< credits, language and difficulty
    WindowColours title_colours{colours::white, colours::dark_blue};
    WindowColours speech_colours{colours::black, colours::white}; ///< roll call and trial
    WindowColours jury_colours{colours::white, colours::black};
    WindowColours report_colours{colours::white,
                                 colours::blue}; ///< status pages, saving and loading

    // In the zone screen's own palette 0 is black, 1 white, and the rest mostly deepening blues.
    WindowColours zone_caption_colours{1, 15};
    ZoneInks zone_inks{};

    u32 intro_timer_ticks = 216;
    Point sergeant_mouth_place = sergeant_mouth.top_left();
    std::array<Key, 4> scroll_keys{Key::p, Key::x, Key::l, Key::z}; ///< by `Heading`
    bool roll_call_can_be_skipped = true;
    bool has_swat_picture = true;
    bool clicks_before_a_shot = false;
    bool has_street_lights = true;
    bool has_map_fault_box = true;
};

} // namespace brackmoor
