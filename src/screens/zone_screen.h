// The danger of the city's 25 zones, and which of them the rookies patrol. The city stands still
// meanwhile.
#pragma once

namespace brackmoor {

struct Ui;

void run_zone_screen(Ui& ui);

} // namespace brackmoor
