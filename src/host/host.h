// What the stand-in PC needs from the real computer: pace, picture, input, sound and a console.
#pragma once

#include "base/geometry.h"
#include "base/key.h"
#include "host/frame.h"

#include <utility>
#include <variant>
#include <vector>

namespace brackmoor::host {

inline constexpr int frames_per_second = 60;
inline constexpr int samples_per_second = 48'000;
inline constexpr int samples_per_frame = samples_per_second / frames_per_second;

/// The sound of one frame, mono.
using FrameSound = std::array<i16, samples_per_frame>;

enum class Button : u8 { left = 1, right = 2 };

/// A real press or release; hosts do not pass on the desktop's own key repeat.
struct KeyChanged {
    Key key;
    bool down;
};

/// `position` is in game pixels and may lie outside the screen.
struct MouseMoved {
    Point position;
};

/// Happens where the last MouseMoved left the mouse.
struct ButtonChanged {
    Button button;
    bool down;
};

/// Whatever is held will be let go where we cannot see it.
struct FocusLost {};

using InputEvent = std::variant<KeyChanged, MouseMoved, ButtonChanged, FocusLost>;

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

/// Thrown out of a wait when the player has closed the window. It is no std::exception, so that
/// nothing takes it for an error on its way up to the shutdown.
struct Closed {};

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    /// Shows the monitor's picture and returns when the next frame is due. Once it has thrown
    /// Closed, every further call throws at once.
    virtual void wait_for_frame(Monitor& monitor) = 0;

    /// Called once a frame, silent or not.
    virtual void queue_sound(const FrameSound& sound) = 0;

    virtual TimeOfDay time_of_day() = 0;

    /// A copy of the DOS console's text; lines end in '\n' alone.
    virtual void write_console(char character) = 0;

    /// The input that has come in since the last call, oldest first.
    std::vector<InputEvent> take_input() { return std::exchange(input_, {}); }

protected:
    void send(const InputEvent& event) { input_.push_back(event); }

private:
    std::vector<InputEvent> input_;
};

} // namespace brackmoor::host
