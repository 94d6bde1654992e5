/*
 * Turns the five language sources into one file of fixed-length blocks. Each source is first read
 * into lines grouped by key, then taken in the order of language_keys: a text is checked against
 * its room, appended to the block and recorded in the slot table at the block's start. Slots hold
 * biased offsets into the block, so texts have to be appended in one pass and cannot be moved
 * afterwards. One proportional font measures all the languages.
 */
#include "datac/text/languages.h"

#include "datac/text/language_keys.h"
#include "datac/topics.h"
#include "files/language_file.h"
#include "video/fixed_font.h"
#include "world/names.h"

#include <algorithm>
#include <map>
#include <utility>

namespace brackmoor::datac {
namespace {

using namespace language_layout;

/// By `Language`.
constexpr std::array<std::string_view, block_lengths.size()> language_sources{
    "text/english.txt", "text/french.txt", "text/german.txt", "text/italian.txt",
    "text/spanish.txt"};

/// What the personnel page leaves after "Currently investigating:".
constexpr int crime_name_pixels = 144;
/// The introduction starts on row 5 of 12.
constexpr int page_lines = 7;
/// Fifty seconds of typing.
constexpr int speech_characters = 300;
constexpr std::string_view count_field = "%%";

/// A key's lines, each holding only its text.
using Entry = std::vector<SourceLine>;

// Drops the key and the blanks behind it, and only then turns underscores into spaces. That order
// lets a text begin with a space: "plea _YES" becomes " YES". The range from space to underscore
// leaves out lower-case letters. A line with nothing after its key comes out empty, which
// read_entries refuses.
SourceLine text_of(SourceLine line, std::size_t after) {
    line.text.erase(0, line.text.find_first_not_of(' ', after));
    if (!std::ranges::all_of(line.text, [](char c) { return c >= ' ' && c <= '_'; })) {
        line.fail("a text must be ASCII capitals");
    }
    std::ranges::replace(line.text, '_', ' ');
    return line;
}

std::map<std::string, Entry> read_entries(const SourceText& source) {
    std::map<std::string, Entry> entries;
    Entry* entry = nullptr;
    for (const SourceLine& line : source.lines()) {
        // A line that starts with a space has an empty key and carries on the entry above it. On
        // the first line there is no such entry, so the empty key is looked up and refused.
        const std::string key = line.text.substr(0, line.text.find(' '));
        if (entry == nullptr || !key.empty()) {
            if (std::ranges::count(language_keys, key, &LanguageKey::name) == 0) {
                line.fail("expected a known key");
            }
            if (entries.contains(key)) {
                line.fail(key + " is given twice");
            }
            entry = &entries[key];
        }
        entry->push_back(text_of(line, key.size()));
        if (entry->back().text.empty()) {
            line.fail(key + " has no text");
        }
    }
    return entries;
}

std::string at_most(int characters, const SourceLine& line, std::string text) {
    if (std::ssize(text) > characters) {
        line.fail("the text has " + std::to_string(text.size()) + " characters, but has room for " +
                  std::to_string(characters));
    }
    return text;
}

std::string joined(std::span<const SourceLine> lines) {
    std::string text;
    for (const SourceLine& line : lines) {
        text.append(text.empty() ? "" : " ").append(line.text);
    }
    return text;
}

/// In the window printer's codes, where each centred line runs up to a zero of its own.
std::string centred(std::span<const SourceLine> lines, const ProportionalFont& font) {
    if (lines.size() > page_lines) {
        // Index 7 is the eighth line, the first one too many.
        lines[page_lines].fail("a page has at most " + std::to_string(page_lines) + " lines");
    }
    std::string text;
    for (const SourceLine& line : lines) {
        font.check_fits(line, line.text, whole_screen.width);
        if (!text.empty()) {
            text += newline_code;
        }
        // Two lines A and B come out as centre, A, zero, newline, centre, B, zero. Then add_text
        // puts one more zero behind them, which ends the whole text.
        text.append(1, centre_code).append(line.text).append(1, '\0');
    }
    return text;
}

/// One slot's text, checked against the room that the game has for it.
std::string slot_text(TextForm form, std::span<const SourceLine> lines,
                      const ProportionalFont& font) {
    const SourceLine& line = lines.front();
    switch (form) {
    case TextForm::status_line:
        return at_most(grid_columns, line, line.text);
    case TextForm::status_prefix:
        return at_most(grid_columns - longest_building_name, line, line.text);
    case TextForm::speech:
        return at_most(speech_characters, line, joined(lines));
    case TextForm::centred_line:
    case TextForm::centred_page:
        return centred(lines, font);
    case TextForm::crime_name:
        font.check_fits(line, line.text, crime_name_pixels);
        break;
    case TextForm::counting:
        if (line.text.find(count_field) == std::string::npos) {
            line.fail("the text needs %% where the number goes");
        }
        break;
    case TextForm::running:
        break;
    }
    return line.text;
}

class LanguageBlock {
public:
    LanguageBlock() {
        for (const Text pointers : {Text::reaction_groups, Text::sentence_groups}) {
            for (int group = 0; group < text_group_size; ++group) {
                // The slots of a group have fixed places in the table, so they can be pointed at
                // before there is any text. These pointers lead to other slots, not to a text.
                point(nth_after(pointers, group), place_of(text_group(pointers, group)));
            }
        }
    }

    void add(const LanguageKey& key, std::span<const SourceLine> lines,
             const ProportionalFont& font) {
        if (key.form == TextForm::speech || key.form == TextForm::centred_page) {
            add_text(key.first_slot, slot_text(key.form, lines, font));
            return;
        }
        if (std::ssize(lines) != key.slots) {
            lines.front().fail(std::string(key.name) + " needs " + std::to_string(key.slots) +
                               " line(s), not " + std::to_string(lines.size()));
        }
        if (key.form == TextForm::counting) {
            // The text has not been added yet, so the end of the bytes is where it will start.
            // With 500 bytes so far and the field at character 10, the slot gets offset 510, plus
            // the bias.
            point(nth_after(key.first_slot, 1), bytes_.size() + lines[0].text.find(count_field));
        }
        for (int i = 0; i < key.slots; ++i) {
            add_text(nth_after(key.first_slot, i), slot_text(key.form, lines.subspan(i, 1), font));
        }
    }

    const Data& bytes() const { return bytes_; }

private:
    static std::size_t place_of(Text slot) { return number_of(slot) * slot_size; }

    // Stores the biased offset with its low byte first: 0x1234 becomes 0x34, 0x12. The sum has to
    // fit in 16 bits.
    void point(Text slot, std::size_t offset) {
        const auto value = static_cast<u16>(offset + slot_bias);
        bytes_[place_of(slot)] = low_byte(value);
        bytes_[place_of(slot) + 1] = high_byte(value);
    }

    void add_text(Text slot, const std::string& text) {
        // Has to come before the bytes grow, while their size is still the start of the text.
        point(slot, bytes_.size());
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back(0);
    }

    // Begins as the zeroed table alone, so the first text falls right behind it and a slot that
    // nothing fills stays 0.
    Data bytes_ = Data(text_slot_count * slot_size);
};

} // namespace

Data compile_language(const SourceText& source, const ProportionalFont& font, std::size_t length) {
    const std::map<std::string, Entry> entries = read_entries(source);
    LanguageBlock block;
    for (const LanguageKey& key : language_keys) {
        const auto entry = entries.find(std::string(key.name));
        if (entry == entries.end()) {
            source.fail(std::string(key.name) + " is missing");
        }
        block.add(key, entry->second, font);
    }
    Data bytes = block.bytes();
    // Checked before the resize, which would otherwise cut off the last texts without a word.
    if (bytes.size() > length) {
        source.fail("the texts are " + std::to_string(bytes.size() - length) + " bytes too long");
    }
    bytes.resize(length);
    return bytes;
}

void compile_languages(const Sources& sources, Output& output) {
    const ProportionalFont font(sources);
    Data file;
    for (std::size_t language = 0; language < language_sources.size(); ++language) {
        const SourceText source = sources.text(language_sources[language]);
        // Sources and lengths are matched by index, so both lists must keep the same order.
        append(file, compile_language(source, font, block_lengths[language]));
    }
    output.add("all_lang.bin", std::move(file));
}

} // namespace brackmoor::datac
