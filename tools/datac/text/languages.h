// Turns a language source (see assets/text/english.txt) into its block of all_lang.bin: a table of
// slots, then the texts.
#pragma once

#include "datac/text/proportional_font.h"

namespace brackmoor::datac {

/// The block, padded to `length` bytes.
Data compile_language(const SourceText& source, const ProportionalFont& font, std::size_t length);

} // namespace brackmoor::datac
