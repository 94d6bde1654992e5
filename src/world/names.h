// The names of people, places, dates and times, as the screens and the radio give them.
#pragma once

#include "base/fixed_string.h"
#include "world/crime_type.h"
#include "world/identity.h"
#include "world/ids.h"
#include "world/text.h"

#include <string_view>

namespace brackmoor {

using ShortText = FixedString<32>;

/// Men's first names, women's first names, surnames.
inline constexpr int person_name_count = 3 * NameWord::name_count;
inline constexpr int longest_person_name = 12;
inline constexpr int longest_building_name = 30;

/// The face decides whether the first name is a man's or a woman's.
ShortText make_person_name(NameWord name, FaceWord face);
std::string_view get_building_name(BuildingId building);
/// With his rank: "Officer Dravin".
std::string_view get_officer_name(OfficerId officer);

constexpr Text get_crime_type_name(CrimeType type) {
    return nth_after(Text::crime_name_base, number_of(type));
}

// Weekdays run 0-6 from Monday, days from 1, months 0-11.

std::string_view get_weekday_short_name(int weekday);
std::string_view get_month_short_name(int month);
std::string_view get_ordinal_suffix(int number);
/// "Monday, 1st of January"
ShortText format_date(int weekday, int day, int month);
/// "07:05"
ShortText format_time(int hours, int minutes);

} // namespace brackmoor
