/*
 * Turns script text into a flat list of commands, each tagged with its line number for later
 * errors. Every line gets its own parser, which takes words from left to right; the helpers
 * consume a word each, so the order of calls is the order of the arguments. The first mistake
 * throws, and no partial script is returned.
 */
#include "replay/script.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace brackmoor::replay {

namespace {

// Tries the long names first, then looks for a letter or digit by searching the scan codes for one
// that yields its upper-case form, so "a" and "A" give the same key. Long names match in lower
// case only.
std::optional<Key> key_named(const std::string& name) {
    static const std::map<std::string, Key> long_names{
        {"space", Key::space}, {"esc", Key::escape}, {"enter", Key::enter}, {"tab", Key::tab},
        {"alt", Key::alt},     {"f10", Key::f10},    {"up", Key::up},       {"down", Key::down},
        {"left", Key::left},   {"right", Key::right}};
    if (const auto found = long_names.find(name); found != long_names.end()) {
        return found->second;
    }
    // Names come from word(), which never returns an empty one. The unsigned type keeps isalnum()
    // within its valid range.
    const u8 character = name.front();
    if (name.size() == 1 && std::isalnum(character) != 0) {
        for (u8 code = 0; code < key_count; ++code) {
            if (scan_to_char(code) == std::toupper(character)) {
                return key_of(code);
            }
        }
    }
    return std::nullopt;
}

/// Reads one line, and adds its commands to a script.
class LineParser {
public:
    // Without a "#", find() returns npos and substr() keeps the whole line. A "#" within a file
    // name cuts the name short too.
    LineParser(const std::string& text, int line, Script& script)
        : words_(text.substr(0, text.find('#'))), line_(line), script_(script) {}

    void parse() {
        // A blank or comment-only line has no verb and adds nothing.
        if (std::string verb; words_ >> verb) {
            parse_command(verb);
        }
        if (std::string extra; words_ >> extra) {
            throw ScriptError(line_, "unexpected '" + extra + "'");
        }
    }

private:
    void parse_command(const std::string& verb) {
        if (verb == "time") {
            add(host::TimeOfDay{.seconds = number(59), .hundredths = number(99)});
        } else if (verb == "frames") {
            add(RunFrames{number(std::numeric_limits<int>::max())});
        } else if (verb == "key") {
            // Read once and kept, because a second key() would consume another word.
            const Key tapped = key();
            add(host::KeyChanged{tapped, true});
            add(host::KeyChanged{tapped, false});
        } else if (verb == "down" || verb == "up") {
            add(host::KeyChanged{key(), verb == "down"});
        } else if (verb == "move") {
            add_move();
        } else if (verb == "click" || verb == "rclick") {
            const auto button = verb == "click" ? host::Button::left : host::Button::right;
            // The move is queued first, so the press comes at the new position.
            add_move();
            add(host::ButtonChanged{button, true});
            add(host::ButtonChanged{button, false});
        } else if (verb == "shot") {
            add(WriteFile{WriteFile::Content::screen, word("a file")});
        } else if (verb == "record") {
            add(WriteFile{WriteFile::Content::sound, word("a file")});
        } else if (verb == "dump") {
            add(WriteFile{WriteFile::Content::dump, word("a file")});
        } else {
            throw ScriptError(line_, "unknown command '" + verb + "'");
        }
    }

    void add(decltype(Command::action) action) { script_.push_back({line_, std::move(action)}); }

    void add_move() {
        // Braces evaluate from left to right, which makes the first word X. The limits are
        // inclusive: a width of 320 would allow 0 to 319.
        add(host::MouseMoved{{number(whole_screen.width - 1), number(whole_screen.height - 1)}});
    }

    std::string word(const std::string& expected) {
        std::string text;
        if (!(words_ >> text)) {
            throw ScriptError(line_, "expected " + expected);
        }
        return text;
    }

    int number(int most) {
        const std::string expected = "a number from 0 to " + std::to_string(most);
        const std::string text = word(expected);
        const char* end = text.data() + text.size();
        int value = -1;
        // The whole word must be digits: "12x" stops before the end, and "-5" is below zero. On
        // overflow from_chars() leaves the value alone, so the initial -1 is what gets it refused.
        if (std::from_chars(text.data(), end, value).ptr != end || value < 0 || value > most) {
            throw ScriptError(line_, "'" + text + "' is not " + expected);
        }
        return value;
    }

    Key key() {
        const std::string name = word("a key");
        if (const auto found = key_named(name)) {
            return *found;
        }
        throw ScriptError(line_, "unknown key '" + name + "'");
    }

    std::istringstream words_;
    int line_;
    Script& script_;
};

} // namespace

Script parse_script(std::istream& text) {
    Script script;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Blank and comment lines are counted too, so the numbers match a text editor's, starting
        // at 1.
        LineParser(line, ++number, script).parse();
    }
    return script;
}

} // namespace brackmoor::replay
