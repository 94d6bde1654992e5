// The trial of a serious crime: the charge, an identity parade in which the player must pick out
// the accused, the jury, and the sentence. The city stands still meanwhile.
#pragma once

#include "world/ids.h"

namespace brackmoor {

struct Ui;

/// Leaves the courtroom on the screen.
void run_trial(Ui& ui, CrimeId crime);

} // namespace brackmoor
