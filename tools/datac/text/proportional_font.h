// The font of the text windows, which is also the yardstick for every text printed in them.
#pragma once

#include "datac/core/encode.h"
#include "datac/core/sources.h"

namespace brackmoor::datac {

class ProportionalFont {
public:
    explicit ProportionalFont(const SourceText& sheet);
    explicit ProportionalFont(const Sources& sources);

    /// In pixels. The text must be printable ASCII.
    int width_of(std::string_view text) const;
    /// Refuses `line` unless `text` is at most `pixels` wide.
    void check_fits(const SourceLine& line, std::string_view text, int pixels) const;
    /// A table of widths and offsets, then each glyph as columns eight pixels wide.
    Data encode() const;

private:
    std::vector<Image> glyphs_;
};

} // namespace brackmoor::datac
