/*
 * Splits a source into lines that carry their file and number, so that whoever reads them can
 * refuse one with its place before the message. all_lines does the numbering, lines filters its
 * result, and words and integer take a single line apart. Both fail methods throw a SourceError
 * and do not return.
 */
#include "datac/core/source_text.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace brackmoor::datac {
namespace {

std::string place(std::string_view file, int line) {
    return line > 0 ? std::string(file) + ":" + std::to_string(line) : std::string(file);
}

} // namespace

SourceError::SourceError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(place(file, line) + ": " + std::string(message)) {}

void SourceLine::fail(std::string_view message) const {
    throw SourceError(file, number, message);
}

std::vector<std::string> SourceLine::words() const {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

int SourceLine::integer(std::string_view word, int least, int most) const {
    const bool hexadecimal = word.starts_with("0x");
    const std::string_view digits = word.substr(hexadecimal ? 2 : 0);
    const char* const end = digits.data() + digits.size();
    int value = 0;
    const auto result = std::from_chars(digits.data(), end, value, hexadecimal ? 16 : 10);
    // The test on the end pointer refuses leftovers: "12a" stops at the 'a'. A bare "0x" has no
    // digits and is refused as well.
    if (result.ec != std::errc{} || result.ptr != end || value < least || value > most) {
        fail(std::string(word) + " is not a number from " + std::to_string(least) + " to " +
             std::to_string(most));
    }
    return value;
}

void SourceText::fail(std::string_view message) const {
    throw SourceError(file, 0, message);
}

std::vector<SourceLine> SourceText::all_lines() const {
    std::vector<SourceLine> result;
    std::istringstream stream(contents);
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        if (text.ends_with('\r')) {
            text.pop_back();
        }
        result.push_back({file, ++number, text});
    }
    return result;
}

std::vector<SourceLine> SourceText::lines() const {
    std::vector<SourceLine> result = all_lines();
    for (SourceLine& line : result) {
        // On a line of blanks the search gives npos, and npos + 1 wraps to 0, so the whole text
        // goes.
        line.text.erase(line.text.find_last_not_of(" \t") + 1);
    }
    // Leading blanks are still there, so an indented # does not make a comment. Numbers were given
    // before this step and still match the file.
    std::erase_if(result,
                  [](const SourceLine& line) { return line.text.empty() || line.text[0] == '#'; });
    return result;
}

} // namespace brackmoor::datac
