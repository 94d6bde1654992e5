// One build's display driver on a machine of its own, started up on files full of noise. Noise
// shows a misplaced byte or bit wherever it falls.
#pragma once

#include "files/data_files.h"
#include "pc/machine.h"
#include "support/fake_host.h"
#include "video/display_driver.h"

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace brackmoor {

enum class ScreenKind : u8 { ega, vga, tandy, cga };

class DriverRig {
public:
    /// The same files are made for the EGA, the VGA and the Tandy.
    explicit DriverRig(ScreenKind kind);

    /// Writes noise over the visible screen, behind the driver's back.
    void scribble();
    host::Frame frame() { return machine.video().scan_out(); }

    const ScreenKind screen;
    FakeHost host;
    pc::Machine machine;
    DataFiles files;
    std::unique_ptr<DisplayDriver> driver;

    DataFiles on_disk; ///< the files before any conversion
    std::map<DataFile, std::vector<u8>> unpacked_pictures;

private:
    u8 noise() { return static_cast<u8>(random_()); }
    void make_file(const FileLoadEntry& entry);
    void make_picture(DataFile file);
    void make_prop_font();

    std::mt19937 random_;
};

} // namespace brackmoor
