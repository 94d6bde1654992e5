/*
 * Sends taps and clicks as a press and release together, and lets each wait count a frame and run
 * the test's hook without sleeping.
 */
#include "support/fake_host.h"

namespace brackmoor {

void FakeHost::tap(Key key) {
    press(key);
    release(key);
}

void FakeHost::click(Point position, host::Button button) {
    move(position);
    send(host::ButtonChanged{button, true});
    send(host::ButtonChanged{button, false});
}

// With a limit of 3, the fourth wait throws and is not counted.
void FakeHost::wait_for_frame(host::Monitor& /*monitor*/) {
    if (frames >= frame_limit) {
        throw host::Closed{};
    }
    ++frames;
    if (on_frame) {
        on_frame();
    }
}

void FakeHost::queue_sound(const host::FrameSound& sound) {
    if (recording) {
        samples.insert(samples.end(), sound.begin(), sound.end());
    }
}

} // namespace brackmoor
