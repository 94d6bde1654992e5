// The way in to the EGA and VGA display driver.
#pragma once

#include "video/display_driver.h"

#include <memory>

namespace brackmoor {

namespace pc {
class Machine;
}
class DataFiles;

/// The files need not be loaded yet. Both arguments must outlive the driver.
std::unique_ptr<DisplayDriver> make_ega_driver(pc::Machine& machine, DataFiles& files);

} // namespace brackmoor
