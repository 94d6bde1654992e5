// The host that players meet: a window, the desktop's keyboard and mouse, and its audio device.
#pragma once

#include "host/host.h"

#include <functional>

namespace brackmoor::host {

/// Opens the window, runs `program` in it and returns its exit code; 0 if the window was closed on
/// it. With no display, or after any other error, says why on standard error and returns 1.
int run_in_window(const char* title, const std::function<int(Host&)>& program);

} // namespace brackmoor::host
