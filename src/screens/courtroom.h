// The scene of a trial: the picture with the accused in the dock, and the three who speak in it.
#pragma once

#include "screens/typewriter.h"
#include "world/identity.h"
#include "world/text.h"

namespace brackmoor {

enum class Speaker : u8 { judge, prosecutor, defence };

class Courtroom {
public:
    Courtroom(Ui& ui, FaceWord accused) : ui_(ui), typewriter_(ui), accused_(accused) {}

    /// Shows the picture, with nothing said yet.
    void draw_courtroom();
    /// A counsel's face is on the screen for as long as he has the floor.
    void set_court_speaker(Speaker speaker);
    void speak_message(Text text);
    void speak_text(std::string_view text);

private:
    void restore_speaker_area();

    Ui& ui_;
    Typewriter typewriter_;
    FaceWord accused_;
    Speaker speaker_ = Speaker::judge;
};

} // namespace brackmoor
