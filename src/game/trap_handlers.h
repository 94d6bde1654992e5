// The game's answers to a division that overflows and to trouble with a disk. Both speak on the
// status line, where DOS would scribble over the graphics or end the program.
#pragma once

#include "pc/interrupt_vectors.h"

namespace brackmoor {

struct Ui;

class TrapHandlers {
public:
    explicit TrapHandlers(Ui& ui) : ui_(ui) {}

    void install_divide_handler();
    void remove_divide_handler();
    void install_critical_error_handler();
    void remove_critical_error_handler();

private:
    void handle_divide_overflow(u16 address);
    pc::CriticalAction handle_critical_error(pc::CriticalError error);

    Ui& ui_;
    pc::DivideHandler old_divide_vector_;
    pc::CriticalErrorHandler old_critical_error_vector_;
};

} // namespace brackmoor
