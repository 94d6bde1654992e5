#include "screens/courtroom.h"

#include "ui/ui.h"

namespace brackmoor {
namespace {

struct DockPicture {
    Image figure;
    Rect place;
};

constexpr DockPicture woman_in_dock{{ImageSet::dock_people, 0}, {128, 160, 64, 40}};
constexpr DockPicture man_in_dock{{ImageSet::dock_people, 1}, {112, 160, 96, 40}};

struct CourtSpeaker {
    std::optional<Image> face; ///< the judge's is part of the picture
    Rect face_area;
    Mouth mouth;
};

/// By `Speaker`.
constexpr std::array<CourtSpeaker, 3> court_speakers{{
    {std::nullopt, {}, {{ImageSet::court_mouths, 12}, {152, 72}}},
    {Image{ImageSet::court_faces, 1}, {256, 40, 64, 64}, {{ImageSet::court_mouths, 0}, {280, 72}}},
    {Image{ImageSet::court_faces, 0}, {0, 40, 64, 64}, {{ImageSet::court_mouths, 6}, {24, 64}}},
}};

} // namespace

void Courtroom::draw_courtroom() {
    const DockPicture& dock = accused_.is_female() ? woman_in_dock : man_in_dock;
    ui_.driver.unpack_picture_with_figure(Picture::court, dock.figure, dock.place);
    ui_.driver.show_picture(PaletteNumber::court);
    typewriter_.start_at_the_top();
}

void Courtroom::set_court_speaker(Speaker speaker) {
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
    if (const CourtSpeaker& last = court_speakers[number_of(speaker_)]; last.face) {
        ui_.driver.copy_picture_rect(last.face_area);
    }
}

} // namespace brackmoor
