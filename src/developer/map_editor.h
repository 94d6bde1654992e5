// Edits the flags of the cell under the pointer, in the running city, and writes the map file.
#pragma once

namespace brackmoor {

struct Ui;

void handle_map_editor_keys(Ui& ui);

} // namespace brackmoor
