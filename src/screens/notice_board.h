// The notice board, on whose map a pin follows every police car.
#pragma once

namespace brackmoor {

struct Ui;

void run_notice_board(Ui& ui);

} // namespace brackmoor
