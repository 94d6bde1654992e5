/*
 * Draws the courtroom and lets one speaker at a time talk in it. A table indexed by `Speaker`
 * holds each one's face and mouth, and `speaker_` says whose are in use. `draw_courtroom` must
 * come first, since it unpacks the picture from which a counsel's place is later restored.
 */
#include "screens/courtroom.h"

#include "ui/ui.h"
#include "video/picture_layout.h"

namespace brackmoor {
namespace {

struct DockPicture {
    Image figure;
    Rect place;
};

constexpr DockPicture accused_woman{{ImageSet::dock_people, 0}, woman_in_dock};
constexpr DockPicture accused_man{{ImageSet::dock_people, 1}, man_in_dock};

struct CourtSpeaker {
    std::optional<Image> face; ///< the judge's is part of the picture
    Rect face_area;
    Mouth mouth;
};

/// The `nth` set of frames in the file of mouths.
constexpr Mouth mouth_at(int nth, Point place) {
    return {{ImageSet::court_mouths, nth * mouth_frame_count}, place};
}

// Added to the counsels' mouths in the table below, which are measured from the corner of the
// face. The judge's mouth is already a place on the screen.
constexpr Point prosecutor_place{256, 40};
constexpr Point defence_place{0, 40};

/// By `Speaker`.
constexpr std::array<CourtSpeaker, 3> court_speakers{{
    {std::nullopt, {}, mouth_at(2, judge_mouth.top_left())},
    {Image{ImageSet::court_faces, 1}, rect_at(prosecutor_place, counsel_size),
     mouth_at(0, prosecutor_place + prosecutor_mouth.top_left())},
    {Image{ImageSet::court_faces, 0}, rect_at(defence_place, counsel_size),
     mouth_at(1, defence_place + defence_mouth.top_left())},
}};

} // namespace

void Courtroom::draw_courtroom() {
    const DockPicture& dock = accused_.is_female() ? accused_woman : accused_man;
    ui_.driver.unpack_picture_with_figure(Picture::court, dock.figure, dock.place);
    ui_.driver.show_picture(PaletteNumber::court);
    typewriter_.start_at_the_top();
}

void Courtroom::set_court_speaker(Speaker speaker) {
    // Must run before `speaker_` changes, because it looks there for the face to remove.
    restore_speaker_area();
    speaker_ = speaker;
    if (const CourtSpeaker& now = court_speakers[number_of(speaker_)]; now.face) {
        ui_.driver.wait_retrace_active();
        ui_.driver.draw_image(*now.face, now.face_area.top_left());
    }
}

void Courtroom::speak_message(Text text) {
    speak_text(ui_.texts.get_language_text(text));
}

void Courtroom::speak_text(std::string_view text) {
    typewriter_.speak_text(text, court_speakers[number_of(speaker_)].mouth);
}

void Courtroom::restore_speaker_area() {
    // The judge has no face of his own to take away, which also covers the first call, when
    // `speaker_` is still its initial `judge`.
    if (const CourtSpeaker& last = court_speakers[number_of(speaker_)]; last.face) {
        ui_.driver.copy_picture_rect(last.face_area);
    }
}

} // namespace brackmoor
