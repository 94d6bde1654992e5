// The two scenes in which people speak: the roll call and the courtroom. A speaker's drawing has a
// layer for each of his mouths. The frames are cut from the whole drawing, so they leave no seam.

#include "datac/core/graphics_set.h"
#include "datac/drawing/drawing.h"
#include "datac/topics.h"
#include "video/picture_layout.h"

namespace brackmoor::datac {
namespace {

constexpr std::string_view court_tones = "court/court.tones";

void check_size(const SourceText& source, const Image& painted, Point size) {
    if (painted.bounds().size() != size) {
        source.fail("must be " + std::to_string(size.x) + " x " + std::to_string(size.y));
    }
}

/// A drawing of someone who speaks, painted for one graphics set.
class Speaker {
public:
    Speaker(const GraphicsSet& set, std::string_view name, std::string_view tones, Point size)
        : source_(set.sources().text(name)), drawing_(set.sources(), name, tones),
          depth_(set.depth()), silent_(drawing_.paint(with_mouth(0))) {
        check_size(source_, silent_, size);
    }

    /// The picture with the mouth shut.
    const Image& silent() const { return silent_; }

    /// Appends the frames, each as large as `area`.
    void cut_mouths(Rect area, Images& frames) const {
        for (int mouth = 0; mouth < mouth_frame_count; ++mouth) {
            Image speaking = drawing_.paint(with_mouth(mouth));
            frames.push_back(speaking.cropped(area));
            speaking.paste(silent_.cropped(area), area.top_left());
            if (speaking != silent_) {
                source_.fail("mouth " + std::to_string(mouth) + " reaches outside its frame");
            }
        }
    }

    /// Adds the drawing as a full-screen picture.
    void add_scene(GraphicsSet& set, std::string_view file) const {
        const Image blank(speech_strip.width, speech_strip.height,
                          set.is_cga() ? cga_colours::white : colours::white);
        if (silent_.cropped(speech_strip) != blank) {
            source_.fail("the strip for the speech is not blank");
        }
        drawing_.add_picture(set.output(), set.name_of(file), with_mouth(0));
    }

private:
    View with_mouth(int mouth) const { return {depth_, {"mouth-" + std::to_string(mouth)}}; }

    SourceText source_;
    Drawing drawing_;
    Depth depth_;
    Image silent_;
};

void add_roll_call(GraphicsSet& set) {
    const Speaker sergeant(set, "roll_call/roll_call.svg", "roll_call/roll_call.tones",
                           whole_screen.size());
    sergeant.add_scene(set, "rollcall.cmp");
    Images mouths;
    sergeant.cut_mouths(set.is_cga() ? cga_sergeant_mouth : sergeant_mouth, mouths);
    set.add_pictures("voskmth.dat", mouths);
}

/// The figure as the game lays it over the courtroom: in columns, or for the CGA whole and masked.
Data dock_figure(const GraphicsSet& set, std::string_view name, Rect place) {
    const u8 clear = set.is_cga() ? cga_clear : 0;
    const Image drawn = Drawing(set.sources(), name, court_tones).paint({set.depth(), {}, clear});
    check_size(set.sources().text(name), drawn, place.size());
    Image stored(drawn.width(), picture_column_size.y, clear);
    stored.paste(drawn, {0, 0});
    if (set.is_cga()) {
        return encode_cga_overlay(stored, clear);
    }
    return encode_each(stored.cells(picture_column_size.x, picture_column_size.y),
                       encode_row_planar);
}

void add_court(GraphicsSet& set) {
    const Speaker judge(set, "court/court.svg", court_tones, whole_screen.size());
    const Speaker defence(set, "court/defence.svg", court_tones, counsel_size);
    const Speaker prosecutor(set, "court/prosecutor.svg", court_tones, counsel_size);
    judge.add_scene(set, "court.cmp");
    set.add_pictures("c_faces.dat", Images{defence.silent(), prosecutor.silent()});

    Images mouths;
    prosecutor.cut_mouths(prosecutor_mouth, mouths);
    defence.cut_mouths(defence_mouth, mouths);
    judge.cut_mouths(judge_mouth, mouths);
    set.add_pictures("c_mouths.dat", mouths);

    Data dock = dock_figure(set, "court/dock_woman.svg", woman_in_dock);
    append(dock, dock_figure(set, "court/dock_man.svg", man_in_dock));
    set.add("crtpeopl.ega", dock);
}

} // namespace

void compile_speeches(const Sources& sources, Output& output) {
    compile_both_sets(sources, output, add_roll_call);
    compile_both_sets(sources, output, add_court);
}

} // namespace brackmoor::datac
