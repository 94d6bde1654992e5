// The graphics files read one pixel at a time, and a screen drawn on one pixel at a time: the plain
// statement that the drivers are checked against. It shares no code or table with them.
#pragma once

#include "video/driver_rig.h"

#include <gtest/gtest.h>

#include <functional>

namespace brackmoor {

/// A pixel's new colour, given its place in the image and its colour so far.
using Ink = std::function<int(int x, int y, int old)>;

Ink solid(int colour);
/// One pixel of a one-bit image.
bool bit_at(Bytes image, int pitch, int x, int y);

class ScreenTest : public testing::TestWithParam<ScreenKind> {
protected:
    /// The screen starts as noise.
    ScreenTest();

    bool cga() const { return GetParam() == ScreenKind::cga; }
    bool tandy() const { return GetParam() == ScreenKind::tandy; }
    bool planar() const { return !cga() && !tandy(); }
    /// The value for this screen.
    int pick(int for_planar, int for_tandy, int for_cga) const;
    Bytes file(DataFile name) const { return rig.on_disk.area(name); }

    /// Changes the expected screen, clipping at its edges.
    void expect(Rect area, const Ink& ink);
    testing::AssertionResult screen_is_as_expected();

    Ink row_planar(DataFile name, int index, int width, int height) const;
    Ink sequential(DataFile name, int index, int width, int height) const;
    Ink sprite(DataFile name, int index) const;
    Ink identikit_layer(int index) const;
    Ink icon(int number) const;
    Ink picture(DataFile name) const;
    Ink dock_figure(int index, int width) const;
    Ink pointer(int at_x) const;

    DriverRig rig{GetParam()};
    DisplayDriver& driver = *rig.driver;
    std::vector<u8> expected;
};

inline auto every_screen() {
    return testing::Values(ScreenKind::ega, ScreenKind::vga, ScreenKind::tandy, ScreenKind::cga);
}

std::string screen_name(const testing::TestParamInfo<ScreenKind>& info);

} // namespace brackmoor
