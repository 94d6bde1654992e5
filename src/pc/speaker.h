// The PC speaker: the square wave of timer channel 2, behind a gate.
#pragma once

#include "base/types.h"

namespace brackmoor::pc {

class Speaker {
public:
    /// The wave carries on from where it is, so a sweep does not crackle.
    void set_divisor(u16 divisor) { divisor_ = divisor; }
    void set_gate(bool open) { gate_open_ = open; }

    u16 divisor() const { return divisor_; }
    bool gate_open() const { return gate_open_; }
    bool is_silent() const { return !gate_open_ && fade_ == 0; }

    /// Adds the next samples to `mix`, where 1 is full scale.
    void render(std::span<float> mix);

private:
    u16 divisor_ = 0;
    bool gate_open_ = false;
    int fade_ = 0;    ///< samples up the short ramp that stands in for the gate's step
    float phase_ = 0; ///< 0 to 1
    float cone_ = 0;  ///< the wave as the speaker's cone follows it
};

} // namespace brackmoor::pc
