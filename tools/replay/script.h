// Replay scripts: one command a line, and "#" starts a comment.
//
//   time S H                     the seconds and hundredths that the DOS clock reports from now on
//   frames N                     lets the game run; no other command takes any time
//   key K, down K, up K          a tap, a press, a release. K is a letter, a digit, space, esc,
//                                enter, tab, alt, f10, up, down, left or right
//   move X Y, click X Y, rclick X Y    in game pixels
//   shot FILE.png                the screen
//   record FILE.wav              the sound from here to the end
//   dump FILE                    the state of the city
//
// Input waits in line as it does in the window: a tap takes five frames, a click two.
#pragma once

#include "host/host.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace brackmoor::replay {

struct RunFrames {
    int count;
};

struct WriteFile {
    enum class Content : u8 { screen, sound, dump };

    Content content;
    std::string path;
};

struct Command {
    int line;
    std::variant<host::InputEvent, host::TimeOfDay, RunFrames, WriteFile> action;
};

using Script = std::vector<Command>;

/// A line that is wrong, or that could not be carried out. Reads "line N: message".
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

Script parse_script(std::istream& text);

} // namespace brackmoor::replay
