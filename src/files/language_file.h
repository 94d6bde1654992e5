// The layout of "all_lang.bin": a block for each language, end to end. A block is a table of slots
// (world/text.h names them), then the texts that the slots point at.
#pragma once

#include "base/types.h"

#include <array>
#include <numeric>

namespace brackmoor {

enum class Language : u8 { english, french, german, italian, spanish };

namespace language_layout {

/// By `Language`.
inline constexpr std::array block_lengths{5789, 6126, 6224, 6067, 6149};

inline constexpr int slot_size = 2;
/// A slot holds its offset in the block plus this, and 0 when it is empty.
inline constexpr int slot_bias = 0x100;

// The two of the window printer's codes that the texts make use of.
inline constexpr u8 newline_code = 0x0E;
inline constexpr u8 centre_code = 0x13;

constexpr Bytes block_of(Bytes file, int language) {
    const int offset = std::accumulate(block_lengths.begin(), block_lengths.begin() + language, 0);
    return file.subspan(offset, block_lengths[language]);
}

} // namespace language_layout
} // namespace brackmoor
