/*
 * Queues key changes as scan codes, which advance() hands out in order, and repeats the last key
 * pressed once the queue is empty.
 */
#include "pc/keyboard_controller.h"

namespace brackmoor::pc {

namespace {

bool is_cursor_key(Key key) {
    return key == Key::up || key == Key::down || key == Key::left || key == Key::right;
}

} // namespace

void KeyboardController::press(Key key) {
    // A second press of a held key is dropped, so the host's own key repeat adds nothing to the
    // repeats made here.
    if (!held_[number_of(key)]) {
        held_[number_of(key)] = true;
        pending_.push_back(make_code(key));
    }
}

void KeyboardController::release(Key key) {
    if (held_[number_of(key)]) {
        held_[number_of(key)] = false;
        pending_.push_back(break_code(key));
    }
}

void KeyboardController::release_all() {
    for (u8 code = 0; code < key_count; ++code) {
        release(key_of(code));
    }
}

bool KeyboardController::advance() {
    if (retraces_to_next_code_ > 0 && --retraces_to_next_code_ > 0) {
        return false;
    }
    if (!pending_.empty()) {
        send_pending_code();
        return true;
    }
    if (repeating_ && --retraces_to_repeat_ == 0) {
        scan_code_ = make_code(*repeating_);
        retraces_to_repeat_ = repeat_period_retraces;
        return true;
    }
    return false;
}

void KeyboardController::send_pending_code() {
    scan_code_ = pending_.front();
    pending_.pop_front();

    const Key key = key_of(scan_code_);
    if (is_make_code(scan_code_)) {
        // The pointer moves for as long as a cursor key is down, so those are not drawn out.
        retraces_to_next_code_ = is_cursor_key(key) ? 1 : press_retraces;
        repeating_ = key;
        // advance() first counts this down in the call that ends the press's standing time, hence
        // the + 1. For an ordinary key 30 - 4 + 1 = 27 makes the first repeat come 30 retraces
        // after the press, if no other code intervenes.
        retraces_to_repeat_ = repeat_delay_retraces - retraces_to_next_code_ + 1;
    } else if (repeating_ == key) {
        repeating_.reset();
    }
}

} // namespace brackmoor::pc
