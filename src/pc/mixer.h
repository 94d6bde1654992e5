// Gathers a frame of sound from the speaker and the OPL2, piece by piece between the timer
// interrupts that change them.
#pragma once

#include "host/host.h"
#include "pc/opl2.h"
#include "pc/speaker.h"

namespace brackmoor::pc {

class Mixer {
public:
    Speaker& speaker() { return speaker_; }
    Opl2& opl2() { return opl2_; }

    /// Lets both devices play until `timer_counts` into the frame.
    void play_until(int timer_counts);

    /// Plays the rest of the frame and starts the next. A silent frame costs next to nothing.
    const host::FrameSound& finish_frame();

private:
    Speaker speaker_;
    Opl2 opl2_;
    std::array<float, host::samples_per_frame> mix_{};
    int samples_played_ = 0;
    bool audible_ = false;
    host::FrameSound sound_{};
};

} // namespace brackmoor::pc
