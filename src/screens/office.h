// The captain's office, the way to the precinct's other screens. The city lives on meanwhile.
#pragma once

namespace brackmoor {

struct Ui;

/// Ends with the map screen rebuilt.
void run_office_screen(Ui& ui);

} // namespace brackmoor
