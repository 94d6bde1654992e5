// How DOS calls fail: with an error code for the caller, or with a critical error for the player.
#pragma once

#include "base/types.h"

namespace brackmoor::pc {

/// The codes that can arise here. The first and the last are the game's own.
enum class ErrorCode : u16 {
    disk_full = 0,
    file_not_found = 2,
    path_not_found = 3,
    too_many_open_files = 4,
    access_denied = 5,
    handle_invalid = 6,
    insufficient_memory = 8,
    data_invalid = 13,
    not_same_device = 17,
    file_incomplete = 240,
};

/// Thrown by a file operation that fails.
struct DosError {
    ErrorCode code;
};

/// Trouble with the disk itself, which the player may be able to put right.
enum class CriticalError : u8 {
    write_protected = 0,
    drive_not_ready = 2,
    write_fault = 10,
    read_fault = 11,
};

enum class CriticalAction : u8 { retry = 1, fail = 3 };

} // namespace brackmoor::pc
