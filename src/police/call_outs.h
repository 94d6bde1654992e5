// Calling the coroner or the ambulance to a cell of the map.
#pragma once

#include "world/world.h"

namespace brackmoor {

/// The one thing to say about all who are on the cell.
enum class Finding : u8 {
    nobody,
    unharmed,
    case_for_the_other,
    already_queued,
    queued,
    queue_full
};

Finding call_coroner_to(World& world, Cell cell);
/// It also comes for an officer, if no pedestrian shares his cell.
Finding call_ambulance_to(World& world, Cell cell);

} // namespace brackmoor
