// The run-length code of the ".cmp" pictures.
//
// The first byte is the escape E. After it, any other byte stands for itself, "E n v" is n times v,
// and "E 0 any" ends the stream.
#pragma once

#include "base/types.h"

#include <optional>

namespace brackmoor {

/// Returns the number of bytes unpacked; nothing if the stream has no end or does not fit.
std::optional<std::size_t> unpack_rle(Bytes source, MutableBytes destination);

/// Whether `source` is a whole stream of exactly `size` bytes.
bool unpacks_to_size(Bytes source, std::size_t size);

} // namespace brackmoor
