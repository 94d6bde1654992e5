/*
 * Merges mouse and keyboard into one position and one set of fresh presses per frame, then decides
 * whether the map cursor or the arrow shows there. `visible` says that the arrow is wanted and
 * `on_screen_` that it is drawn, so drawing code can lift it and put it back without changing what
 * is wanted.
 */
#include "ui/pointer.h"

#include "input/keyboard.h"
#include "video/display_driver.h"
#include "world/world.h"

#include <algorithm>
#include <utility>

namespace brackmoor {
namespace {

/// A step that would leave the range is dropped whole.
int stepped(int coordinate, int step, int limit) {
    // At 316 with a limit of 318, a step of 4 leaves the coordinate at 316, not 317.
    const int next = coordinate + step;
    return next >= 0 && next < limit ? next : coordinate;
}

std::optional<Cell> cell_under(Point point, const MapView& view) {
    const Cell place{point.x / tile_size, point.y / tile_size};
    if (place.x >= view.width() || place.y >= view.height()) {
        return std::nullopt;
    }
    return view.origin + place;
}

} // namespace

bool Pointer::reset_mouse() {
    mouse_position_ = pc::MouseDriver::home;
    return mouse_.reset();
}

void Pointer::init_pointer() {
    restore_pointer_background();
    // `mouse_position_` survives this, so the pointer leaves its home again as soon as the mouse
    // leads.
    state_ = {};
}

void Pointer::update_pointer() {
    move();
    read_buttons();

    const std::optional<Cell> cell = cell_under(state_.position, world_.map_view);
    set_map_cursor(world_, cell);
    if (cell) {
        hide_pointer();
    } else if (state_.enabled) {
        show_pointer();
    }
}

/// The mouse is not captured, so the pointer goes to where the mouse is rather than as far as it
/// moved: that keeps the two together at the edges, and after a new game has centred the pointer.
void Pointer::move() {
    const Point motion = mouse_.read_mouse_motion();
    const Point key_step = keyboard_.get_arrow_key_deltas();
    mouse_position_ = mouse_position_ + motion;
    // Motion gives the mouse the lead, and a key step without motion takes it away. With neither,
    // the lead stays as it was.
    mouse_leads_ = motion != Point{} || (mouse_leads_ && key_step == Point{});

    Point& at = state_.position;
    if (mouse_leads_) {
        at = {std::clamp(mouse_position_.x, 0, pointer_range.width - 1),
              std::clamp(mouse_position_.y, 0, pointer_range.height - 1)};
    }
    at = {stepped(at.x, key_step.x, pointer_range.width),
          stepped(at.y, key_step.y, pointer_range.height)};
}

void Pointer::read_buttons() {
    const pc::MouseButtons down = mouse_.read_mouse_buttons();
    // Uses the flag from the frame before, so it must come ahead of the next line. A second button
    // pressed while the first is down is not reported.
    state_.buttons = state_.button_held ? pc::MouseButtons{} : down;
    state_.button_held = !down.empty();
}

bool Pointer::check_confirm() {
    return keyboard_.consume(Key::space) || state_.buttons.has(host::Button::left);
}

bool Pointer::check_cancel() {
    return keyboard_.consume(Key::escape) || state_.buttons.has(host::Button::right);
}

void Pointer::ignore_held_buttons() {
    // Set even if no button is down; the next `read_buttons` then corrects it, but passes over a
    // press made in that frame.
    state_.button_held = true;
    keyboard_.consume(Key::space);
    keyboard_.consume(Key::escape);
}

void Pointer::enable_pointer() {
    state_.enabled = true;
    show_pointer();
}

void Pointer::disable_pointer() {
    state_.enabled = false;
    hide_pointer();
}

void Pointer::hide_pointer() {
    restore_pointer_background();
    state_.visible = false;
}

bool Pointer::restore_pointer_background() {
    driver_.restore_under_pointer();
    return std::exchange(on_screen_, false);
}

void Pointer::redraw_pointer() {
    // An arrow already drawn stays at its old place until its background is restored, even if the
    // position has changed.
    if (state_.visible && !on_screen_) {
        driver_.draw_pointer(state_.position);
        on_screen_ = true;
    }
}

} // namespace brackmoor
