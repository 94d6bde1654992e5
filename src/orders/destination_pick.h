// Picking a building on the mini-map, for later orders to walk or drive there.
#pragma once

namespace brackmoor {

struct Ui;

void order_pick_destination(Ui& ui);

} // namespace brackmoor
