// The game's dialogue, in the language chosen at start-up.
#pragma once

#include "files/language_file.h"
#include "world/text.h"

#include <array>
#include <string_view>

namespace brackmoor {

/// Whether every slot of every language points inside its own block.
bool is_valid_language_file(Bytes file);

class LanguageTexts {
public:
    static constexpr std::size_t capacity = 6236;

    /// Copies one language out of a valid file, whose buffer is then free for other use.
    void load(Bytes file, Language language);

    /// The text as far as its first zero; empty for an empty slot.
    std::string_view get_language_text(Text text) const;
    /// The text and all that follows it, for the window printer: a centred line has an ending zero
    /// of its own, so only the printer can tell where such a text stops.
    std::string_view get_language_page(Text text) const;
    /// Slot `choice` of the four that the slot `group` points at.
    Text group_member(Text group, int choice) const;

    /// Writes `value` over the characters that the slot `field` points at, inside another text.
    void fill_field(Text field, std::string_view value);

private:
    std::array<char, capacity> language_block_{};
    std::array<u16, text_slot_count> offsets_{};
};

} // namespace brackmoor
