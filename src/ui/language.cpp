/*
 * Holds one language's block of text and finds texts in it through a table of slots at its start.
 * A slot is a word that is either zero, for empty, or an offset into the block plus `slot_bias`.
 * `load` trusts those offsets, so the file must have passed `is_valid_language_file` first.
 */
#include "ui/language.h"

#include "ui/layout_text.h"

#include <algorithm>

namespace brackmoor {
namespace {

using namespace language_layout;

bool is_group_slot(int slot) {
    const auto is_among = [slot](Text first) {
        return slot >= number_of(first) && slot < number_of(first) + text_group_size;
    };
    return is_among(Text::reaction_groups) || is_among(Text::sentence_groups);
}

bool is_valid_slot(Bytes block, int slot) {
    const int value = read_word(block, slot * slot_size);
    // A group slot points back into the slot table, where a whole group must still fit; any other
    // may point at any byte of its block.
    const int last_offset = is_group_slot(slot) ? (text_slot_count - text_group_size) * slot_size
                                                : static_cast<int>(block.size()) - 1;
    return value == 0 || (value >= slot_bias && value - slot_bias <= last_offset);
}

} // namespace

bool is_valid_language_file(Bytes file) {
    for (int language = 0; language < std::ssize(block_lengths); ++language) {
        for (int slot = 0; slot < text_slot_count; ++slot) {
            if (!is_valid_slot(block_of(file, language), slot)) {
                return false;
            }
        }
    }
    return true;
}

void LanguageTexts::load(Bytes file, Language language) {
    const Bytes block = block_of(file, number_of(language));
    // Zeros beyond a shorter block end its last text and leave nothing of an earlier language.
    language_block_ = {};
    std::ranges::copy(block, language_block_.begin());
    for (int slot = 0; slot < text_slot_count; ++slot) {
        const u16 value = read_word(block, slot * slot_size);
        // An empty slot gets the offset `capacity`, where `substr` still validly gives an empty
        // view.
        offsets_[slot] = static_cast<u16>(value == 0 ? capacity : value - slot_bias);
    }
}

std::string_view LanguageTexts::get_language_text(Text text) const {
    return up_to_zero(get_language_page(text));
}

std::string_view LanguageTexts::get_language_page(Text text) const {
    if (number_of(text) >= text_slot_count) {
        return {};
    }
    return std::string_view{language_block_.data(), capacity}.substr(offsets_[number_of(text)]);
}

Text LanguageTexts::group_member(Text group, int choice) const {
    const u16 first = offsets_[number_of(group)];
    // The offset divided by the slot size is a slot number. An empty group returns itself, whose
    // text is empty as well.
    return first == capacity ? group : static_cast<Text>(first / slot_size + choice);
}

void LanguageTexts::fill_field(Text field, std::string_view value) {
    const std::size_t offset = offsets_[number_of(field)];
    // Adds no zero and does not know the field's length: a shorter value leaves old characters
    // behind it, a longer one runs into the text that follows. An empty slot leaves room for
    // nothing.
    std::ranges::copy(value.substr(0, capacity - offset), language_block_.begin() + offset);
}

} // namespace brackmoor
