/*
 * Types a text one character at a time, drawing a mouth frame with each and then waiting a fixed
 * number of retraces. Lines are broken only where a word begins, if that word no longer fits. A
 * key can end a skippable speech during any of these waits, and then the mouth stays as it was
 * last drawn.
 */
#include "screens/typewriter.h"

#include "ui/ui.h"
#include "video/picture_layout.h"

namespace brackmoor {
namespace {

constexpr int retraces_per_character = 10;

// Letters choose frames by their code alone: 'A' is 65 - 32 = 33, and 33 % 6 is 3. The cast to u8
// keeps the result from going negative for codes below the space.
int mouth_frame_of(char character) {
    return character == '\0' ? 0 : static_cast<u8>(character - ' ') % mouth_frame_count;
}

} // namespace

Typewriter::Typewriter(Ui& ui)
    : ui_(ui),
      window_(ui.windows, speech_strip, ui.traits.speech_colours, Opening::over_the_screen) {}

void Typewriter::speak_text(std::string_view text, Mouth mouth, Skippable skippable) {
    for (bool word_begins = true; !text.empty(); text.remove_prefix(1)) {
        if (word_begins && !window_.test_word_fits(text)) {
            window_.print_window_newline();
        }
        if (!type(text.front(), mouth, skippable)) {
            return;
        }
        word_begins = text.front() == ' ';
    }
    type('\0', mouth, skippable); // shuts the mouth
}

/// False if the player has cut the speech short.
bool Typewriter::type(char character, Mouth mouth, Skippable skippable) {
    ui_.driver.draw_image({mouth.closed.set, mouth.closed.index + mouth_frame_of(character)},
                          mouth.at);
    window_.print_window_char(character);
    return wait_character_delay(skippable);
}

bool Typewriter::wait_character_delay(Skippable skippable) {
    for (int retrace = 0; retrace < retraces_per_character; ++retrace) {
        ui_.ticks.check_abort_key();
        ui_.driver.wait_vertical_retrace();
        if (skippable == Skippable::by_any_key && ui_.keyboard.pressed_key()) {
            return false;
        }
    }
    return true;
}

} // namespace brackmoor
