// Speech: a text typed into the strip at the top of a picture, while the speaker's mouth moves.
#pragma once

#include "ui/text_window.h"

#include <string_view>

namespace brackmoor {

struct Ui;

struct Mouth {
    Image closed; ///< the first of its six frames
    Point at;
};

enum class Skippable : u8 { no, by_any_key };

class Typewriter {
public:
    /// The picture under the strip is its background.
    explicit Typewriter(Ui& ui);

    /// Goes on where the last text stopped, breaking lines between words.
    void speak_text(std::string_view text, Mouth mouth, Skippable skippable = Skippable::no);
    /// For when the picture has been drawn afresh.
    void start_at_the_top() { window_.home_window_cursor(); }

private:
    bool type(char character, Mouth mouth, Skippable skippable);
    bool wait_character_delay(Skippable skippable);

    Ui& ui_;
    TextWindow window_;
};

} // namespace brackmoor
