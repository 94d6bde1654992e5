// The police computer: one open crime to a page, and the assignment of officers to investigate it.
// The city stands still meanwhile.
#pragma once

namespace brackmoor {

struct Ui;

void run_police_computer(Ui& ui);

} // namespace brackmoor
