// The player's pointer: where it is, what was clicked, and the arrow on the screen. The mouse and
// the cursor keys both move it; Space and Esc stand in for the two buttons.
#pragma once

#include "base/geometry.h"
#include "pc/mouse_driver.h"

namespace brackmoor {

class DisplayDriver;
class Keyboard;
struct World;

/// Where the arrow's tip can be.
inline constexpr Rect pointer_range{0, 0, 318, 188};

struct PointerState {
    Point position = pc::MouseDriver::home;
    pc::MouseButtons buttons; ///< pressed in this very frame
    bool button_held = false; ///< no further press counts until both buttons are up
    bool visible = false;
    bool enabled = false; ///< the arrow comes back when the pointer leaves the map
};

class Pointer {
public:
    Pointer(DisplayDriver& driver, pc::MouseDriver& mouse, Keyboard& keyboard, World& world)
        : driver_(driver), mouse_(mouse), keyboard_(keyboard), world_(world) {}

    PointerState& state() { return state_; }
    Point position() const { return state_.position; }

    /// False if there is no mouse driver.
    bool reset_mouse();
    void init_pointer();
    /// Once a frame: takes in motion and presses, and puts the map cursor under the pointer.
    void update_pointer();

    // A key counts for the first test that sees it; a click, for every test of its frame.

    bool check_confirm();
    bool check_cancel();
    void consume_click() { state_.buttons = {}; }
    /// After a speech: what the player is holding down was pressed to hurry it, not as an answer.
    void ignore_held_buttons();

    // A screen disables the pointer while it redraws itself. Over the map the arrow is hidden
    // anyway, and the map cursor takes its place.

    void enable_pointer();
    void disable_pointer();
    /// The arrow appears at the next `redraw_pointer`.
    void show_pointer() { state_.visible = true; }
    void hide_pointer();

    /// Takes the arrow off the screen, and says whether it was on it.
    bool restore_pointer_background();
    void redraw_pointer();

private:
    void move();
    void read_buttons();

    DisplayDriver& driver_;
    pc::MouseDriver& mouse_;
    Keyboard& keyboard_;
    World& world_;
    PointerState state_;
    Point mouse_position_ = pc::MouseDriver::home;
    bool mouse_leads_ = false; ///< the mouse moved last, not the cursor keys
    bool on_screen_ = false;
};

/// Lifts the arrow off the screen while something is drawn where it may lie.
class PointerLifted {
public:
    explicit PointerLifted(Pointer& pointer)
        : pointer_(pointer), was_on_screen_(pointer.restore_pointer_background()) {}
    ~PointerLifted() {
        if (was_on_screen_) {
            pointer_.redraw_pointer();
        }
    }
    PointerLifted(const PointerLifted&) = delete;
    PointerLifted& operator=(const PointerLifted&) = delete;

private:
    Pointer& pointer_;
    bool was_on_screen_;
};

} // namespace brackmoor
