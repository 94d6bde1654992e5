// The DOS services that the game calls on: version, command tail, clock, console and files.
#pragma once

#include "host/host.h"
#include "pc/drive.h"

namespace brackmoor::pc {

class Machine;

struct DosVersion {
    u8 major = 5;
    u8 minor = 0; ///< in hundredths: 3.10 is {3, 10}

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the implied 0 for a pointer
    friend constexpr auto operator<=>(DosVersion, DosVersion) = default;
};

struct DosConfig {
    DosVersion version;
    std::string command_tail; ///< all that follows the program's name, leading space included
    DriveConfig drive;
};

class Dos {
public:
    Dos(Machine& machine, host::Host& host, DosConfig config);

    DosVersion version() const { return version_; }
    std::string_view command_tail() const { return command_tail_; }
    host::TimeOfDay time_of_day() const { return host_.time_of_day(); }

    /// Goes to the text screen and to the host's console.
    void write_char(char character);
    /// Waits for a key, without echo. Keys reach DOS only while the BIOS has the keyboard.
    char read_key();
    bool key_waiting() const;
    void flush_keys();

    /// 0 is drive A.
    static constexpr int current_drive() { return 0; }
    Drive& drive() { return drive_; }

private:
    Machine& machine_;
    host::Host& host_;
    DosVersion version_;
    std::string command_tail_;
    Drive drive_;
};

} // namespace brackmoor::pc
