// Waiting for the player while the game goes on.
#pragma once

#include "world/cell.h"

#include <optional>

namespace brackmoor {

struct Ui;

enum class Answer : u8 { confirm, cancel };

/// Runs game ticks until the player confirms or cancels.
Answer wait_click_or_cancel(Ui& ui);

/// Runs game ticks until a cell of the map is clicked; none if the player cancels instead.
std::optional<Cell> wait_for_map_click(Ui& ui);

} // namespace brackmoor
