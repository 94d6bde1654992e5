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

Point MouseDriver::read_motion() {
    const Point target = changes_.empty() ? position_ : changes_.front().position;
    return target - std::exchange(reported_position_, target);
}

MouseButtons MouseDriver::read_buttons() {
    polled_ = true;
    if (!changes_.empty()) {
        take_oldest_change();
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
        changes_.push_back({position_, buttons_, unpolled_retraces_});
    }
}

void MouseDriver::advance() {
    if (std::exchange(polled_, false)) {
        return;
    }
    ++unpolled_retraces_;
    while (!changes_.empty() && unpolled_retraces_ - changes_.front().made_at > patience_retraces) {
        take_oldest_change();
    }
}

void MouseDriver::take_oldest_change() {
    reported_buttons_ = changes_.front().buttons;
    changes_.pop_front();
}

} // namespace brackmoor::pc
