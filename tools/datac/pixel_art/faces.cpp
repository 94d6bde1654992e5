// The identikit from which every citizen's face is put together, and the officers' portraits.

#include "datac/core/graphics_set.h"
#include "datac/topics.h"
#include "video/picture_layout.h"
#include "world/identity.h"
#include "world/ids.h"

namespace brackmoor::datac {
namespace {

/// Faces are shown in the game's palette and in the courtroom's, and these colours are alike in
/// both. Of the others, one follows the street lamps, and the courtroom has its own use for two.
ColourSet identikit_colours() {
    return first_colours(colour_count) &
           ~only_colours({colours::lamp, colours::red, colours::dark_blue});
}

Images read_layers(const Sources& sources, const std::string& name, ColourSet allowed) {
    const ImageRules rules{FaceWord::variant_count * face_size,
                           FaceWord::layer_count * face_layer_height, allowed};
    return sources.image("faces/" + name, rules).cells(face_size, face_layer_height);
}

Data identikit(const Sources& sources, const std::string& name) {
    return encode_each(read_layers(sources, name, identikit_colours()), encode_row_planar);
}

Data cga_identikit(const Sources& sources, const std::string& name) {
    return encode_each(read_layers(sources, name, first_colours(cga_clear + 1)),
                       [](const Image& layer) { return encode_cga_overlay(layer, cga_clear); });
}

void add_portraits(GraphicsSet& set) {
    set.add_pictures("digoffic.dat",
                     set.cells("faces/officers", {face_size, face_size}, OfficerId::count));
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
