// A recording, 16-bit mono.
#pragma once

#include "host/host.h"

#include <fstream>
#include <string>

namespace brackmoor::replay {

class WavFile {
public:
    explicit WavFile(const std::string& path);

    /// False once anything could not be written.
    bool good() const { return file_.good(); }
    void append(const host::FrameSound& sound);
    /// Puts the length into the header.
    void finish();

private:
    void write_header();
    void write_number(u32 number, int bytes);

    std::ofstream file_;
    u32 data_size_ = 0;
};

} // namespace brackmoor::replay
