// The devices of the display adapter. One set serves for every kind of adapter; the mode decides
// which of them the monitor shows.
#pragma once

#include "pc/video/attribute_controller.h"
#include "pc/video/banked_card.h"
#include "pc/video/crtc.h"
#include "pc/video/dac.h"
#include "pc/video/planar_card.h"
#include "pc/video/text_screen.h"
#include "pc/video/video_config.h"

namespace brackmoor::pc {

constexpr bool has_dac(Adapter adapter) {
    return adapter == Adapter::vga || adapter == Adapter::mcga;
}

struct VideoHardware {
    explicit VideoHardware(Adapter adapter) : dac(has_dac(adapter)) {}

    Crtc crtc;
    TextScreen text;
    PlanarCard planar;
    AttributeController attributes;
    Dac dac;
    BankedCard banked;
};

} // namespace brackmoor::pc
