// One picture as the monitor shows it: colour numbers and the colours they stand for.
#pragma once

#include "base/types.h"

#include <array>

namespace brackmoor::host {

struct Frame {
    int width = 0;                 ///< 320 in the graphics modes, 640 in text mode
    int height = 0;                ///< every size fills the same 4:3 screen
    Bytes pixels;                  ///< a colour number 0-15 for each pixel, row by row
    std::array<u32, 16> palette{}; ///< 0xRRGGBB
};

/// What a host looks at when it wants the picture. A host that shows nothing never pays for it.
class Monitor {
public:
    /// The picture now; its pixels stay valid until the next call.
    virtual Frame scan_out() = 0;

protected:
    ~Monitor() = default;
};

} // namespace brackmoor::host
