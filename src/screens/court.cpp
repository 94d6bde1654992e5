/*
 * Empties the queue of court cases, settling each by a confession or a trial. The map screen is
 * restored once, after the last case, and only if a trial has replaced it.
 */
#include "screens/court.h"

#include "citizens/justice.h"
#include "screens/trial.h"
#include "ui/officer_panel.h"
#include "ui/status_line.h"
#include "ui/ui.h"

namespace brackmoor {
namespace {

void hear_confession(Ui& ui, CrimeId crime) {
    // Read before the confession is accepted, so the message does not depend on what that changes.
    const bool woman = ui.world[ui.world[crime].criminal].face_word.is_female();
    accept_confession(ui.world, crime);
    show_status_text(ui, woman ? Text::woman_confesses : Text::man_confesses);
}

/// True if it took a trial, which leaves the courtroom on the screen.
bool hear_court_case(Ui& ui, CourtCase court_case) {
    if (needs_trial(ui.world[court_case.crime].type)) {
        run_trial(ui, court_case.crime);
        return true;
    }
    hear_confession(ui, court_case.crime);
    return false;
}

} // namespace

void process_court_queue(Ui& ui) {
    if (!ui.world.map_view.is_on()) {
        return;
    }
    bool trial_shown = false;
    while (const std::optional<CourtCase> court_case = take_court_case(ui.world)) {
        // `|=` does not short-circuit, so later cases are still heard after a trial.
        trial_shown |= hear_court_case(ui, *court_case);
    }
    if (trial_shown) {
        restore_map_screen(ui);
    }
}

} // namespace brackmoor
