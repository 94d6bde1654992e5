// Packs the full-screen pictures. A .cmp stream opens with its escape byte; after that, the escape
// introduces a count and a value, any other byte stands for itself, and a count of 0 ends it.
#pragma once

#include "datac/core/encode.h"

namespace brackmoor::datac {

/// The shortest stream that unpacks to `bytes`.
Data pack_run_length(Bytes bytes);

} // namespace brackmoor::datac
