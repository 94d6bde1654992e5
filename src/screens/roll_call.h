// The desk sergeant's briefing at the start of a game.
#pragma once

namespace brackmoor {

struct Ui;

void run_roll_call(Ui& ui);

} // namespace brackmoor
