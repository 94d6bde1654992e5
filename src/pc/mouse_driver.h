// The mouse driver: motion counts and buttons, for a program that polls both once a frame.
//
// Counts are the change of the desktop mouse's position in game pixels, so their sum stays under
// it. Button changes wait in line and each poll is shown one of them, at the place where it was
// made: no click is too short to be seen.
#pragma once

#include "base/flags.h"
#include "host/host.h"

#include <deque>

namespace brackmoor::pc {

using MouseButtons = Flags<host::Button>;

class MouseDriver {
public:
    /// Where motion is counted from after a reset.
    static constexpr Point home{160, 100};
    /// A program that goes longer than this without a poll is busy with something else, and the
    /// clicks made meanwhile are not meant for whatever it asks next.
    static constexpr int patience_retraces = 12;

    explicit MouseDriver(bool present) : present_(present) {}

    /// False if there is no driver, in which case nothing ever moves or is pressed.
    bool reset();
    /// The motion since the last call. Read it before the buttons: it leads to their place.
    Point read_mouse_motion();
    MouseButtons read_mouse_buttons();

    // The host's side.
    void move_to(Point position);
    void set_buttons(MouseButtons buttons, bool down);
    void advance();

private:
    struct ButtonChange {
        Point position;
        MouseButtons buttons;
    };

    bool present_;
    Point position_ = home;
    Point reported_position_ = home;
    MouseButtons buttons_;
    MouseButtons reported_buttons_;
    std::deque<ButtonChange> changes_;
    int retraces_since_poll_ = 0;
};

} // namespace brackmoor::pc
