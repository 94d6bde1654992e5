/*
 * Turns the numbers that records hold into text for the player. The person and building lists are
 * split into tables during compilation, so at run time a name is a plain lookup. Indexes are used
 * as they come: apart from the two halves of a name word, which are reduced to 0-63, callers must
 * keep them in range.
 */
#include "world/names.h"

#include "world/clock.h"
#include "world/name_lists.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace brackmoor {
namespace {

/// The lines of `list` that are neither empty nor comments. It runs in the compiler, so a bad list
/// fails the build at one of the throws.
template <std::size_t Count>
constexpr std::array<std::string_view, Count> index_string_list(std::string_view list,
                                                                std::size_t longest) {
    // The entries are views into the text of `list`, not copies, so that text must outlive the
    // table.
    std::array<std::string_view, Count> names{};
    std::size_t count = 0;
    while (!list.empty()) {
        // Without a final newline `find` gives npos, and `substr` then takes all that is left.
        const std::string_view line = list.substr(0, list.find('\n'));
        // The extra 1 skips the newline. The last line may have none, and the minimum keeps the
        // removal within the text.
        list.remove_prefix(std::min(line.size() + 1, list.size()));
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.size() > longest) {
            throw std::length_error("a name is too long for the screens");
        }
        // `at` throws on one name too many, and the check after the loop catches too few, so the
        // list must hold exactly `Count` names.
        names.at(count++) = line;
    }
    if (count != Count) {
        throw std::length_error("a list of names is too short");
    }
    return names;
}

// `constexpr` is what forces the split into the compiler and turns a throw into a build error.
constexpr auto person_names =
    index_string_list<person_name_count>(person_name_list, longest_person_name);
constexpr auto building_names =
    index_string_list<BuildingId::count>(building_name_list, longest_building_name);

constexpr std::array<std::string_view, OfficerId::count> officer_names{
    "Officer Dravin", "Officer Tolvar", "Officer Kessler",  "Officer Tiberi",  "Officer Merrit",
    "Officer Pollit", "Officer Garrod", "Officer Ashgrove", "Inspector Dorran"};

constexpr std::array<std::string_view, days_per_week> weekday_names{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

constexpr std::array<std::string_view, months_per_year> month_names{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr std::size_t short_name_length = 3;

} // namespace

ShortText make_person_name(NameWord name, FaceWord face) {
    // The table holds 64 first names for men, 64 for women, then the surnames. A woman with name
    // word 0x0205 has first name 5 and surname 2, so entries 64 + 5 = 69 and 128 + 2 = 130 are
    // joined.
    const int first_names = face.is_female() ? NameWord::name_count : 0;
    constexpr int surnames = 2 * NameWord::name_count;
    return ShortText(person_names[first_names + name.first_name()])
        .append(' ')
        .append(person_names[surnames + name.surname()]);
}

std::string_view get_building_name(BuildingId building) {
    return building_names[building.index];
}

std::string_view get_officer_name(OfficerId officer) {
    return officer_names[officer.index];
}

std::string_view get_weekday_short_name(int weekday) {
    return weekday_names[weekday].substr(0, short_name_length);
}

std::string_view get_month_short_name(int month) {
    return month_names[month].substr(0, short_name_length);
}

std::string_view get_ordinal_suffix(int number) {
    // Numbers ending in 11, 12 or 13 take "th" whatever their last digit: 12 gives "12th" but 22
    // gives "22nd". The tens digit is isolated, so 112 also counts as a teen.
    const bool is_teen = number / 10 % 10 == 1;
    switch (is_teen ? 0 : number % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

// Weekday and month count from 0 but the day from 1: (0, 21, 2) gives "Monday, 21st of March".
ShortText format_date(int weekday, int day, int month) {
    return ShortText(weekday_names[weekday])
        .append(", ")
        .append_decimal(day)
        .append(get_ordinal_suffix(day))
        .append(" of ")
        .append(month_names[month]);
}

ShortText format_time(int hours, int minutes) {
    // Both parts are padded to two digits: 7 and 5 give "07:05".
    return ShortText().append_decimal(hours, 2, '0').append(':').append_decimal(minutes, 2, '0');
}

} // namespace brackmoor
