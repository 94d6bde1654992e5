// Waiting for the player while the game goes on.
#pragma once

#include "world/cell.h"
#include "world/text.h"

#include <optional>

namespace brackmoor {

struct Ui;

enum class Answer : u8 { confirm, cancel };

/// Runs game ticks until the player confirms or cancels. A trial may take the screen meanwhile; the
/// order's `prompt`, if it has one, is shown again when the map comes back.
Answer wait_click_or_cancel(Ui& ui, std::optional<Text> prompt = std::nullopt);

/// Runs game ticks until a cell of the map is clicked; none if the player cancels instead.
std::optional<Cell> wait_for_map_click(Ui& ui, Text prompt);

} // namespace brackmoor
