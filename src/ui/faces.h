// Identikit faces, put together from their four layers.
#pragma once

#include "base/geometry.h"
#include "world/identity.h"

namespace brackmoor {

class DisplayDriver;

void draw_face(DisplayDriver& driver, FaceWord face, Point at);

} // namespace brackmoor
