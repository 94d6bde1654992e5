// The precinct's record so far, and each officer's own.
#pragma once

namespace brackmoor {

struct Ui;

void run_status_screen(Ui& ui);

} // namespace brackmoor
