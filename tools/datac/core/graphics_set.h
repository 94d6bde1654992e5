// The small pictures are drawn twice, in sixteen colours and in CGA's four. A sheet's four-colour
// form is laid out like the other and has "_cga" after its name, so one routine compiles either.
#pragma once

#include "datac/core/output.h"
#include "datac/core/sources.h"
#include "video/images.h"

namespace brackmoor::datac {

/// A fifth colour, for where a CGA overlay lets the screen show through.
inline constexpr u8 cga_clear = cga_colours::count;

class GraphicsSet {
public:
    GraphicsSet(Depth depth, const Sources& sources, Output& output)
        : depth_(depth), sources_(sources), output_(output) {}

    Depth depth() const { return depth_; }
    bool is_cga() const { return depth_ == Depth::cga; }
    const Sources& sources() const { return sources_; }
    Output& output() { return output_; }
    /// The file's name with this set's folder before it.
    std::string name_of(std::string_view file) const;

    /// This set's form of a sheet, which is named without ".xpm".
    Image sheet(std::string_view name, int width, int height) const;
    /// A sheet of so many cells across and down, cut up in reading order.
    Images cells(std::string_view name, Point cell_size, int columns, int rows = 1) const;

    void add(std::string_view file, Data data);
    /// Adds a file of sprites, or of anything else that is stored plane by plane.
    void add_sprites(std::string_view file, std::span<const Image> images);
    /// Adds a file of opaque pictures, which are stored line by line.
    void add_pictures(std::string_view file, std::span<const Image> images);

private:
    Depth depth_;
    const Sources& sources_;
    Output& output_;
};

/// Runs `compile` for the sixteen-colour set and then for the four-colour one.
void compile_both_sets(const Sources& sources, Output& output, void (&compile)(GraphicsSet&));

} // namespace brackmoor::datac
