// What the program says and asks on the DOS console, before it enters graphics mode.
#pragma once

#include "sound/sound.h"
#include "video/display_driver.h"

#include <optional>

namespace brackmoor {

namespace pc {
class Dos;
}

/// Whether the command line is the phrase that makes the officers fast.
bool check_hidden_switch(pc::Dos& dos);

/// Explains how to play without a mouse, and waits for a key.
void show_mouse_notice(pc::Dos& dos);

// These two give none for Esc.

std::optional<DisplayVersion> choose_display_version(pc::Dos& dos);
std::optional<SoundType> choose_sound_type(pc::Dos& dos);

} // namespace brackmoor
