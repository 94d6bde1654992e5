// The bottom row of the screen, where officers answer and the game asks.
#pragma once

#include "world/text.h"

#include <string_view>

namespace brackmoor {

struct Ui;

/// Prints `text` and then `more`, and blanks the rest of the row. The grid cursor is left where the
/// text ended.
void print_status_line(Ui& ui, std::string_view text, std::string_view more = {});

void show_status_text(Ui& ui, Text text);
/// Leaves the rest of the row as it is. The game has no use for it at present.
void show_status_text_unpadded(Ui& ui, Text text);
/// One of the four texts that begin at `first`.
void show_random_status_text(Ui& ui, Text first);
void blank_status_line(Ui& ui);

} // namespace brackmoor
