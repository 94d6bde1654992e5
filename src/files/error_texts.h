// What the player is told about DOS errors and disk errors.
#pragma once

#include "pc/dos_error.h"

#include <string>
#include <string_view>

namespace brackmoor {

std::string_view file_error_text(pc::ErrorCode code);

/// The whole report, without a line end: "DOS Error:5, Access denied."
std::string describe_dos_error(pc::ErrorCode code);

/// Empty for a code that has no text.
std::string_view critical_error_text(pc::CriticalError code);

} // namespace brackmoor
