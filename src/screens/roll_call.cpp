/*
 * Shows the briefing picture while the sergeant speaks through the typewriter, then puts the game
 * palette back.
 */
#include "screens/roll_call.h"

#include "screens/typewriter.h"
#include "ui/map_screen.h"
#include "ui/ui.h"

namespace brackmoor {
namespace {

void speak_briefing(Ui& ui) {
    const bool skippable = ui.traits.roll_call_can_be_skipped;
    if (skippable) {
        // A key pressed earlier would otherwise cut the speech off at once.
        ui.keyboard.clear_last_scan_code();
    }
    Typewriter(ui).speak_text(ui.texts.get_language_text(Text::roll_call),
                              {{ImageSet::sergeant_mouths}, ui.traits.sergeant_mouth_place},
                              skippable ? Skippable::by_any_key : Skippable::no);
}

} // namespace

void run_roll_call(Ui& ui) {
    ui.driver.unpack_picture(Picture::roll_call);
    ui.driver.show_picture(PaletteNumber::roll_call);
    speak_briefing(ui);
    // A button held down during the speech must not count as a click afterwards.
    ui.pointer.ignore_held_buttons();
    set_game_palette(ui);
}

} // namespace brackmoor
