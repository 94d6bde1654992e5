// The start-up loader: reads every data file, asking for the disk of any that it cannot find.
#pragma once

#include "files/data_files.h"
#include "pc/dos.h"

namespace brackmoor {

/// Says whether the game can safely use a file. It is shown the file's whole area, in which a short
/// file is followed by zeros.
using ContentCheck = std::function<bool(DataFile, Bytes)>;

/// Loads the files of `files.table()` in order. False if the player gave up at a disk prompt, or
/// after an error that it has reported on the console; refused content is "Data invalid."
bool load_file_table(pc::Dos& dos, DataFiles& files, const ContentCheck& is_usable);

} // namespace brackmoor
