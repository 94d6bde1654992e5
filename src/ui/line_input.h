// A line typed into a window. The game has no use for it at present.
#pragma once

#include <cstddef>
#include <string>

namespace brackmoor {

class TextWindow;
class Keyboard;

struct TypedLine {
    std::string text;
    bool accepted = false; ///< ended by Enter rather than Esc
};

TypedLine read_window_line(TextWindow& window, Keyboard& keyboard, std::size_t max_length);

} // namespace brackmoor
