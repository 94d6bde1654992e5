// The orders that call for help. Those that ask for cells of the map go on until cancelled.
#pragma once

namespace brackmoor {

struct Ui;

void order_road_block(Ui& ui);
/// Calls the team out or, once it is out of its van, back.
void order_call_swat(Ui& ui);
void order_call_backup(Ui& ui);
void order_call_coroner(Ui& ui);
void order_call_ambulance(Ui& ui);

} // namespace brackmoor
