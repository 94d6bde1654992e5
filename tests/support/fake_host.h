// A host for tests: it never sleeps, takes its input from the test, and keeps what it is given.
#pragma once

#include "host/host.h"

#include <functional>
#include <string>
#include <vector>

namespace brackmoor {

class FakeHost final : public host::Host {
public:
    // Input arrives at the next retrace.
    using Host::send;
    void press(Key key) { send(host::KeyChanged{key, true}); }
    void release(Key key) { send(host::KeyChanged{key, false}); }
    void tap(Key key);
    void move(Point position) { send(host::MouseMoved{position}); }
    void click(Point position, host::Button button = host::Button::left);

    int frames = 0;
    /// The window closes after this many frames, so a wait that never ends fails its test.
    int frame_limit = 100'000;
    /// Called in every wait, with `frames` already counting it.
    std::function<void()> on_frame;
    host::TimeOfDay time;
    std::string console;
    bool recording = false;
    std::vector<i16> samples; ///< grows while `recording`

    void wait_for_frame(host::Monitor& monitor) override;
    void queue_sound(const host::FrameSound& sound) override;
    host::TimeOfDay time_of_day() override { return time; }
    void write_console(char character) override { console += character; }
};

} // namespace brackmoor
