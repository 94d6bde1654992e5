/*
 * Plays a trial from the reading of the charge to the verdict. The player's pick in the identity
 * parade decides whether a jury sits at all, and the verdict then goes to convict_accused or
 * acquit_accused, which enter it in the world. The courtroom keeps its current speaker between
 * messages, so each change of voice has to be set before the text it is meant for.
 */
#include "screens/trial.h"

#include "citizens/justice.h"
#include "screens/courtroom.h"
#include "ui/faces.h"
#include "ui/hotspots.h"
#include "ui/ui.h"
#include "video/picture_layout.h"
#include "world/names.h"
#include "world/random.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr ButtonGrid parade{{32, 136}, {face_size, face_size}, 8};
constexpr int jury_row = 5;
constexpr u32 jury_timer_ticks = 200;
constexpr int most_offences_cited = 99;

class Trial {
public:
    // The members are initialised in the order of their declaration, and each needs those before
    // it: the crime is looked up in the world, the accused through the crime, and the courtroom
    // takes the face of the accused.
    Trial(Ui& ui, CrimeId id)
        : ui_(ui), world_(ui.world), id_(id), crime_(world_[id]), accused_(world_[crime_.criminal]),
          court_(ui, accused_.face_word) {}

    void run() {
        court_.draw_courtroom();
        run_trial_dialogue();
        const bool identified = run_identity_parade();
        // Still spoken by the prosecutor, the last speaker set in the dialogue.
        court_.speak_message(identified ? Text::identified : Text::not_identified);
        if (identified) {
            run_jury();
        }
        // After a wrong pick the && stops short: the jury is not asked, and the accused is
        // acquitted.
        deliver_verdict(identified && does_jury_convict(world_));
    }

private:
    void run_trial_dialogue() {
        court_.set_court_speaker(Speaker::judge);
        court_.speak_message(accused_.face_word.is_female() ? Text::address_woman
                                                            : Text::address_man);
        court_.speak_text(make_person_name(accused_.name_word, accused_.face_word));
        read_charge();
        court_.speak_message(Text::how_do_you_plead);
        court_.set_court_speaker(Speaker::defence);
        court_.speak_message(Text::plea);
        court_.set_court_speaker(Speaker::prosecutor);
        court_.speak_message(Text::identify_the_offender);
    }

    // In a murder the charge comes first and the victim's name ends the sentence. Otherwise the
    // victim is named first, as a witness, and the charge follows; armed robbery alone adds the
    // building.
    void read_charge() {
        const Text charge = nth_after(Text::charge_base, number_of(crime_.type));
        const ShortText victim = make_person_name(crime_.victim_name, crime_.victim_face);
        if (is_murder(crime_.type)) {
            court_.speak_message(Text::murder_charge_opening);
            court_.speak_message(charge);
            court_.speak_message(Text::charge_link);
            court_.speak_text(victim);
            return;
        }
        court_.speak_message(Text::witness_opening);
        court_.speak_text(victim);
        court_.speak_message(Text::witness_link);
        court_.speak_message(charge);
        if (crime_.type == CrimeType::armed_robbery) {
            court_.speak_message(Text::charge_link);
            court_.speak_text(get_building_name(crime_.building));
        }
    }

    /// Whether the player picked the accused.
    bool run_identity_parade() {
        // One of the slots 0 to 7 gets the accused, and each of the others a decoy chosen with the
        // face of the accused in hand.
        const int parade_slot = get_random(world_) % parade.columns;
        for (int slot = 0; slot < parade.columns; ++slot) {
            const FaceWord face =
                slot == parade_slot ? accused_.face_word : pick_decoy(world_, accused_.face_word);
            draw_face(ui_.driver, face, parade.place_of(slot));
        }

        ui_.pointer.ignore_held_buttons();
        ui_.pointer.enable_pointer();
        std::optional<int> picked;
        // The player has to choose: cancel is not looked at, and a click beside the faces leaves
        // `picked` empty, so the loop goes on.
        while (!picked) {
            ui_.ticks.run_idle_tick();
            if (ui_.pointer.check_confirm()) {
                picked = parade.button_at(ui_.pointer.position());
            }
        }
        ui_.pointer.disable_pointer();
        return picked == parade_slot;
    }

    void run_jury() {
        TextWindow window(ui_.windows, whole_screen, ui_.traits.jury_colours);
        for (const Text line : {Text::jury_retires, Text::jury_returns}) {
            window.set_window_text_cell(0, jury_row);
            window.clear_window_line_end();
            window.print_window_text(ui_.texts.get_language_page(line));
            // The ticks are those of the sound timer, so 200 of them last 4 seconds at its 50 Hz
            // and about 2.7 at 72.8 Hz. A key ends the wait for the current page only.
            ui_.sound.wait_ticks_or_key(jury_timer_ticks);
        }
        // The jury's window covered the whole screen.
        court_.draw_courtroom();
    }

    void deliver_verdict(bool guilty) {
        court_.set_court_speaker(Speaker::judge);
        court_.speak_message(guilty ? Text::guilty : Text::not_guilty);
        if (guilty) {
            // `crime_` and `accused_` refer to the world's own records, so the sentence, which
            // reads them, is passed before the conviction is entered.
            pass_sentence();
            convict_accused(world_, id_);
        } else {
            acquit_accused(world_, id_);
        }
    }

    void pass_sentence() {
        const int offence_count = count_offences(world_, crime_.criminal);
        if (offence_count > 1) {
            // The crime on trial is among those counted, so 3 offences are cited as 2 others. The
            // cap fits the two digits that cite_other_offences writes.
            cite_other_offences(std::min(offence_count - 1, most_offences_cited));
        }
        // The groups of sentences begin with the one for drugs, at distance 0, so the crime must
        // be of that type or a later one. Within the group the number of offences sets the
        // severity.
        const Text sentences =
            nth_after(Text::sentence_groups, number_of(crime_.type) - number_of(CrimeType::drugs));
        // The defence may have spoken last, in cite_other_offences.
        court_.set_court_speaker(Speaker::judge);
        court_.speak_message(ui_.texts.group_member(sentences, severity_of(offence_count)));
    }

    void cite_other_offences(int count) {
        // The number must be in its field before the message that contains it is spoken.
        ui_.texts.fill_field(Text::other_offences_count, ShortText().append_decimal(count, 2));
        court_.set_court_speaker(Speaker::defence);
        court_.speak_message(Text::other_offences);
    }

    Ui& ui_;
    World& world_;
    CrimeId id_;
    const CrimeRecord& crime_;
    const Mobile& accused_;
    Courtroom court_;
};

} // namespace

void run_trial(Ui& ui, CrimeId crime) {
    ui.pointer.disable_pointer();
    disable_map_view(ui.world);
    Trial(ui, crime).run();
}

} // namespace brackmoor
