/*
 * Reads keys into a line and echoes them in the window until Enter or Esc. Both return the text
 * typed so far, so callers must check `accepted`.
 */
#include "ui/line_input.h"

#include "input/keyboard.h"
#include "ui/text_window.h"

namespace brackmoor {

TypedLine read_window_line(TextWindow& window, Keyboard& keyboard, std::size_t max_length) {
    std::string text;
    keyboard.clear_last_scan_code();
    for (;;) {
        const char character = keyboard.wait_key_char();
        if (character == '\r' || character == escape_char) {
            return {text, character == '\r'};
        }
        // On an empty line a backspace fails both tests, being below a space, and is ignored.
        if (character == '\b' && !text.empty()) {
            window.erase_window_char(text.back());
            text.pop_back();
        } else if (character >= ' ' && text.size() < max_length) {
            window.print_window_char(character);
            text.push_back(character);
        }
    }
}

} // namespace brackmoor
