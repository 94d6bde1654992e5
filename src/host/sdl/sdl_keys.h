// SDL's keys as the PC's.
#pragma once

#include "base/key.h"

#include <SDL_scancode.h>

#include <optional>

namespace brackmoor::host {

/// Nothing for a key that the PC's keyboard does not have.
std::optional<Key> key_at(SDL_Scancode place);

} // namespace brackmoor::host
