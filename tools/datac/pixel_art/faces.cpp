// The identikit from which every citizen's face is put together, and the officers' portraits.

#include "datac/core/graphics_set.h"
#include "datac/topics.h"

namespace brackmoor::datac {
namespace {

constexpr int face_size = 32;
constexpr int layer_height = 16;
constexpr int layer_count = 4;
constexpr int variant_count = 8;
constexpr int officer_count = 9;

/// Faces are shown in the game's palette and in the courtroom's, and these colours are alike in
/// both. Of the others, 9 follows the street lamps, and the courtroom has its own use for 6 and 10.
ColourSet identikit_colours() {
    return first_colours(16) & ~only_colours({6, 9, 10});
}

Images read_layers(const Sources& sources, const std::string& name, ColourSet colours) {
    const ImageRules rules{variant_count * face_size, layer_count * layer_height, colours};
    return sources.image("faces/" + name, rules).cells(face_size, layer_height);
}

Data identikit(const Sources& sources, const std::string& name) {
    return encode_each(read_layers(sources, name, identikit_colours()), encode_row_planar);
}

Data cga_identikit(const Sources& sources, const std::string& name) {
    return encode_each(read_layers(sources, name, first_colours(cga_clear + 1)),
                       [](const Image& layer) { return encode_cga_overlay(layer, cga_clear); });
}

void add_portraits(GraphicsSet& set) {
    const Image sheet = set.sheet("faces/officers", officer_count * face_size, face_size);
    set.add_pictures("digoffic.dat", sheet.cells(face_size, face_size));
}

} // namespace

void compile_faces(const Sources& sources, Output& output) {
    Data both_sexes = identikit(sources, "identikit_men.xpm");
    append(both_sexes, identikit(sources, "identikit_women.xpm"));
    output.add("graphics/identik2.dat", both_sexes);
    output.add("cgagraph/cgafoto.con", cga_identikit(sources, "identikit_men_cga.xpm"));
    output.add("cgagraph/cgafoto2.con", cga_identikit(sources, "identikit_women_cga.xpm"));
    compile_both_sets(sources, output, add_portraits);
}

} // namespace brackmoor::datac
