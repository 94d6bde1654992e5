// The orders that move the selected officer and his car.
#pragma once

#include "world/cell.h"

namespace brackmoor {

struct Ui;

// To the building picked last.
void order_walk_to_destination(Ui& ui);
void order_drive_to_destination(Ui& ui);

void order_go_to_car(Ui& ui);
void order_leave_car(Ui& ui);
void order_park_car(Ui& ui);
void order_siren_on(Ui& ui);

void order_head_direction(Ui& ui, Heading direction);
void order_stop(Ui& ui);

} // namespace brackmoor
