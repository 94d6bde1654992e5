// The slots of the language file, and the codes of the radio messages.
#pragma once

#include "base/types.h"

namespace brackmoor {

/// A name in the plural is the first of four slots that say the same thing in different words, or,
/// for the sentences, in rising severity.
enum class Text : u8 {
    identify_prompt,
    approach_prompt,
    arrest_whom,
    warn_whom,
    road_block_prompt,
    swat_on_its_way,
    swat_recalled,
    point_at_body_prompt,
    coroner_is_coming,
    person_is_alive,
    not_dead_yet,
    already_dealt_with,
    on_my_way_to,
    ambulance_is_coming,
    not_hurt = 15,
    shoot_prompt,
    already_dead,
    already_wounded,
    rookie_answers,
    no_rookie_answers,
    description_taken,
    no_robbery_here = 23,
    man_confesses,
    woman_confesses,
    innocent_released,
    describe_whom,
    shot_at_protests = 28,
    arrest_lines = 32,
    warnings_to_criminal = 36,
    warned_protests = 40,
    get_the_coroner_lines = 44,
    officer_unavailable_lines = 48,
    reaction_groups = 52, ///< by level of defiance; each points at four slots from 56 on
    sentence_groups = 72, ///< by serious crime; each points at four slots from 76 on
    guilty = 92,
    not_guilty,
    address_man,
    address_woman,
    murder_charge_opening,
    charge_link,
    how_do_you_plead,
    plea,
    other_offences,
    other_offences_count, ///< points at the two characters of the count inside `other_offences`
    identify_the_offender,
    jury_returns = 105,
    jury_retires,
    witness_opening,
    witness_link,
    not_identified,
    identified,
    roll_call,
    introduction,
    radio_base,            ///< plus a radio code
    crime_name_base = 130, ///< plus a crime type
    charge_base = 137,     ///< plus a crime type
};

inline constexpr int text_slot_count = 145;
inline constexpr int text_group_size = 4;

/// One piece of a radio message. The ticker runs the pieces together.
enum class RadioCode : u8 {
    none,
    all_units,
    officer_down,
    swat_called,
    swat_arrived,
    crime_reported_at,
    end_of_message = 0x10,
    start_of_duty,
    first_officer = 0x37,
    first_building = 0x40,
};

} // namespace brackmoor
