// The coroner's van and the ambulance: one design, twice. Each roams until it is called, parks at
// the building where the person lies, and sends its one man to carry him back.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

enum class CallResult : u8 { queued, already_queued, full };

CallResult queue_for_coroner(World& world, MobileId body);
/// He also stops trying to get up by himself, even if the queue is full.
CallResult queue_for_ambulance(World& world, MobileId wounded);

// Each of these is for the vehicle and its crew.

void init_coroner(World& world);
void init_ambulance(World& world);
void update_coroner(World& world, Events& events);
void update_ambulance(World& world, Events& events);

} // namespace brackmoor
