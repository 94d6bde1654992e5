// Reading a source line by line, and refusing it in words that name the file and the line.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brackmoor::datac {

/// Reads "file:line: message", or "file: message" for line 0, which stands for the whole file.
class SourceError : public std::runtime_error {
public:
    SourceError(std::string_view file, int line, std::string_view message);
};

using Words = std::span<const std::string>;

struct SourceLine {
    std::string file;
    int number = 0;
    std::string text;

    [[noreturn]] void fail(std::string_view message) const;
    /// The text split at blanks.
    std::vector<std::string> words() const;
    /// A word of this line as a number, decimal or 0x hexadecimal, from `least` to `most`.
    int integer(std::string_view word, int least, int most) const;
};

struct SourceText {
    std::string file;
    std::string contents;

    /// Refuses the file as a whole.
    [[noreturn]] void fail(std::string_view message) const;
    /// Every line as it stands, without its line end.
    std::vector<SourceLine> all_lines() const;
    /// The lines without trailing blanks, leaving out the empty ones and those that begin with #.
    std::vector<SourceLine> lines() const;
};

} // namespace brackmoor::datac
