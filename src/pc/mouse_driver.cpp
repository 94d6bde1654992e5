/*
 * Holds button changes in a queue, each with its position, and plays them back to a polling
 * program one at a time.
 */
#include "pc/mouse_driver.h"

#include <algorithm>
#include <utility>

namespace brackmoor::pc {

bool MouseDriver::reset() {
    changes_.clear();
    reported_position_ = home;
    reported_buttons_ = buttons_;
    return present_;
}

Point MouseDriver::read_mouse_motion() {
    const Point target = changes_.empty() ? position_ : changes_.front().position;
    // With a click waiting at x = 200 and 160 last reported, this gives 40 even if the mouse is
    // now at 300. The other 100 follow once read_mouse_buttons() has taken the click.
    return target - std::exchange(reported_position_, target);
}

MouseButtons MouseDriver::read_mouse_buttons() {
    retraces_since_poll_ = 0;
    if (!changes_.empty()) {
        reported_buttons_ = changes_.front().buttons;
        changes_.pop_front();
    }
    return reported_buttons_;
}

void MouseDriver::move_to(Point position) {
    if (present_) {
        position_ = {std::clamp(position.x, 0, whole_screen.width - 1),
                     std::clamp(position.y, 0, whole_screen.height - 1)};
    }
}

void MouseDriver::set_buttons(MouseButtons buttons, bool down) {
    const MouseButtons before = buttons_;
    buttons_.assign(buttons, down && present_);
    if (buttons_ != before) {
        changes_.push_back({position_, buttons_});
    }
}

void MouseDriver::advance() {
    // Twelve retraces without a button poll are counted; the next one drops the queue.
    if (retraces_since_poll_ < patience_retraces) {
        ++retraces_since_poll_;
    } else {
        changes_.clear();
        reported_buttons_ = buttons_;
    }
}

} // namespace brackmoor::pc
