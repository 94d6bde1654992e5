// The full-screen pictures in which nobody speaks: the office, its notice board, the SWAT team's
// arrival and the two endings.

#include "datac/drawing/drawing.h"
#include "datac/topics.h"

namespace brackmoor::datac {
namespace {

struct Scene {
    std::string_view source;
    std::string_view file;
    bool on_cga = true;
};

constexpr auto scenes = std::to_array<Scene>({
    {"scenes/office", "office.cmp"},
    {"scenes/notice_board", "noticebd.cmp"},
    {"scenes/swat", "swatpic.cmp", false},
    {"scenes/disgrace", "castell1.cmp"},
    {"scenes/honours", "castell2.cmp"},
});

} // namespace

void compile_scenes(const Sources& sources, Output& output) {
    for (const Scene& scene : scenes) {
        const std::string source(scene.source);
        const Drawing drawing(sources, source + ".svg", source + ".tones");
        drawing.add_picture(output, std::string("graphics/").append(scene.file));
        if (scene.on_cga) {
            drawing.add_picture(output, std::string("cgagraph/").append(scene.file), {Depth::cga});
        }
    }
}

} // namespace brackmoor::datac
