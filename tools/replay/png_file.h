// Screenshots.
#pragma once

#include "host/frame.h"

#include <string>

namespace brackmoor::replay {

/// Writes the frame pixel for pixel, in RGB. False if the file cannot be written.
bool write_png(const std::string& path, const host::Frame& frame);

} // namespace brackmoor::replay
