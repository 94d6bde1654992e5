// The interrupts that a program can take over. It swaps its handler in with std::exchange, and puts
// the old one back before it ends.
#pragma once

#include "pc/dos_error.h"

#include <functional>

namespace brackmoor::pc {

using InterruptHandler = std::function<void()>;
using DivideHandler = std::function<void(u16 address)>;
using CriticalErrorHandler = std::function<CriticalAction(CriticalError)>;

/// The divide and critical-error handlers may wait for retraces; the other two must not.
struct InterruptVectors {
    DivideHandler divide_overflow;
    InterruptHandler timer;
    InterruptHandler keyboard;
    CriticalErrorHandler critical_error;
};

} // namespace brackmoor::pc
