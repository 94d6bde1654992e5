// Which files each build loads, in what order, and where they go. The data compiler holds every
// file to the byte count that it has here.
#pragma once

#include "files/data_files.h"

namespace brackmoor {

FileLoadTable ega_load_table();
FileLoadTable tandy_load_table();
FileLoadTable cga_load_table();

} // namespace brackmoor
