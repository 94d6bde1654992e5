// Where a crime's road ends: petty criminals confess, the others stand trial.
#pragma once

namespace brackmoor {

struct Ui;

/// Hears every waiting case, but only while the map screen is up.
void process_court_queue(Ui& ui);

} // namespace brackmoor
