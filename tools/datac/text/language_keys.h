// The keys of a language source: which slots each one fills, and how the game shows its text.
#pragma once

#include "world/crime_type.h"
#include "world/text.h"

#include <array>
#include <string_view>

namespace brackmoor::datac {

// Decides two things for a key: how slot_text checks and encodes its text, and how many lines of
// the source it may take. The forms speech and centred_page put several lines, within their
// limits, into one slot; the other forms need exactly one line for each slot.
enum class TextForm {
    // Limited by characters, to the grid_columns of the screen, and not by pixels.
    status_line,
    /// Shares the status line with a building's name.
    status_prefix,
    /// Scrolled or typed straight after another text, so it brings its own spaces.
    running,
    /// Running text with a field for a number, at which the next slot points.
    counting,
    /// Running text that may be written over several lines of the source.
    speech,
    // Measured in pixels of the proportional font, since it has to fit into what the personnel
    // page leaves for it.
    crime_name,
    // Encoded like a page, with a centring code and a zero after the line, but held to a single
    // line by its number of slots.
    centred_line,
    centred_page,
};

// One key of the source and the run of consecutive slots that it fills, counted from first_slot.
struct LanguageKey {
    std::string_view name;
    Text first_slot;
    TextForm form;
    /// Each slot takes one line of the source, unless the form allows it more.
    int slots = 1;
};

/// The groups lie behind the four slots that point at them.
constexpr Text text_group(Text pointers, int group) {
    // With four texts to a group, group 0 begins 4 slots after the first pointer and group 3
    // begins 16 after it. The 1 skips the pointers themselves, which LanguageBlock fills in when
    // it is constructed.
    return nth_after(pointers, text_group_size * (1 + group));
}

// The radio slots are laid out by the number of the code, so a new RadioCode needs its slot at the
// same distance from radio_base.
constexpr Text radio_text(RadioCode code) {
    return nth_after(Text::radio_base, number_of(code));
}

// The keys that a source may hold, and must hold: read_entries refuses a name that is not listed
// here, and compile_language refuses a source that lacks one. The texts are laid down in this
// order whatever the order of the source, so moving a row moves its text within the block but
// leaves its slot alone. The lambda is called on the spot, which keeps the short names inside it
// local.
inline constexpr auto language_keys = [] {
    using enum TextForm;
    constexpr int group = text_group_size;
    // The two lists of this length start one slot past their bases, so their first line goes to
    // the base plus 1 and the base slot is not theirs.
    constexpr int crimes = crime_type_count - 1; // all but `none`
    return std::to_array<LanguageKey>({
        {"identify_prompt", Text::identify_prompt, status_line},
        {"approach_prompt", Text::approach_prompt, status_line},
        {"arrest_whom", Text::arrest_whom, status_line},
        {"warn_whom", Text::warn_whom, status_line},
        {"road_block_prompt", Text::road_block_prompt, status_line},
        {"swat_on_its_way", Text::swat_on_its_way, status_line},
        {"swat_recalled", Text::swat_recalled, status_line},
        {"point_at_body_prompt", Text::point_at_body_prompt, status_line},
        {"coroner_is_coming", Text::coroner_is_coming, status_line},
        {"person_is_alive", Text::person_is_alive, status_line},
        {"not_dead_yet", Text::not_dead_yet, status_line},
        {"already_dealt_with", Text::already_dealt_with, status_line},
        {"on_my_way_to", Text::on_my_way_to, status_prefix},
        {"ambulance_is_coming", Text::ambulance_is_coming, status_line},
        {"not_hurt", Text::not_hurt, status_line},
        {"shoot_prompt", Text::shoot_prompt, status_line},
        {"already_dead", Text::already_dead, status_line},
        {"already_wounded", Text::already_wounded, status_line},
        {"rookie_answers", Text::rookie_answers, status_line},
        {"no_rookie_answers", Text::no_rookie_answers, status_line},
        {"description_taken", Text::description_taken, status_line},
        {"no_robbery_here", Text::no_robbery_here, status_line},
        {"man_confesses", Text::man_confesses, status_line},
        {"woman_confesses", Text::woman_confesses, status_line},
        {"innocent_released", Text::innocent_released, status_line},
        {"describe_whom", Text::describe_whom, status_line},
        {"shot_at_protests", Text::shot_at_protests, status_line, group},
        {"arrest_lines", Text::arrest_lines, status_line, group},
        {"warnings_to_criminal", Text::warnings_to_criminal, status_line, group},
        {"warned_protests", Text::warned_protests, status_line, group},
        {"get_the_coroner_lines", Text::get_the_coroner_lines, status_line, group},
        {"officer_unavailable_lines", Text::officer_unavailable_lines, status_line, group},
        {"suspect_gives_up", text_group(Text::reaction_groups, 0), status_line, group},
        {"suspect_runs", text_group(Text::reaction_groups, 1), status_line, group},
        {"suspect_shoots", text_group(Text::reaction_groups, 2), status_line, group},
        {"suspect_rages", text_group(Text::reaction_groups, 3), status_line, group},

        {"drugs_sentences", text_group(Text::sentence_groups, 0), running, group},
        {"robbery_sentences", text_group(Text::sentence_groups, 1), running, group},
        {"murder_sentences", text_group(Text::sentence_groups, 2), running, group},
        {"serial_murder_sentences", text_group(Text::sentence_groups, 3), running, group},
        {"guilty", Text::guilty, running},
        {"not_guilty", Text::not_guilty, running},
        {"address_man", Text::address_man, running},
        {"address_woman", Text::address_woman, running},
        {"murder_charge_opening", Text::murder_charge_opening, running},
        {"charge_link", Text::charge_link, running},
        {"how_do_you_plead", Text::how_do_you_plead, running},
        {"plea", Text::plea, running},
        {"other_offences", Text::other_offences, counting},
        {"identify_the_offender", Text::identify_the_offender, running},
        {"jury_returns", Text::jury_returns, centred_line},
        {"jury_retires", Text::jury_retires, centred_line},
        {"witness_opening", Text::witness_opening, running},
        {"witness_link", Text::witness_link, running},
        {"not_identified", Text::not_identified, running},
        {"identified", Text::identified, running},

        {"roll_call", Text::roll_call, speech},
        {"introduction", Text::introduction, centred_page},

        {"all_units", radio_text(RadioCode::all_units), running},
        {"officer_down", radio_text(RadioCode::officer_down), running},
        {"swat_called", radio_text(RadioCode::swat_called), running},
        {"swat_arrived", radio_text(RadioCode::swat_arrived), running},
        {"crime_reported_at", radio_text(RadioCode::crime_reported_at), running},
        {"end_of_message", radio_text(RadioCode::end_of_message), running},
        {"start_of_duty", radio_text(RadioCode::start_of_duty), running},

        {"crime_names", nth_after(Text::crime_name_base, 1), crime_name, crimes},
        {"charges", nth_after(Text::charge_base, 1), running, crimes},
    });
}();

} // namespace brackmoor::datac
