// Keeps what the city's rules tell the player, for a test to look at.
#pragma once

#include "world/events.h"

#include <string_view>
#include <vector>

namespace brackmoor {

// Stands in for Events by writing calls down in lists instead of acting on them. Calls whose value
// a test checks go to the typed lists; the others leave a short name in `others`, or in `faults`
// if they report something wrong. Entries stand in order of arrival within a list, but the order
// between two lists is lost. Nothing here empties a list, so a test sees what has gathered since
// the object was made.
struct RecordedEvents final : Events {
    std::vector<Effect> sounds;
    std::vector<RadioCode> radio;
    std::vector<Text> texts; ///< of a group, its own slot
    std::vector<MobileId> suspects_reached;
    // Views of string literals, which outlive any test; a name put together at run time would
    // dangle.
    std::vector<std::string_view> others; ///< by name
    std::vector<std::string_view> faults; ///< by name

    void play_sound_effect(Effect effect) override { sounds.push_back(effect); }
    void stop_sound() override { others.emplace_back("stop sound"); }
    void post_message(RadioCode code) override { radio.push_back(code); }
    void show_status_text(Text text) override { texts.push_back(text); }
    // The number is dropped, and the group lands beside plain status texts.
    void show_group_text(Text group, int) override { texts.push_back(group); }
    void followed_officer_boarded() override { others.emplace_back("boarded"); }
    void selected_officer_got_out() override { others.emplace_back("got out"); }
    void orders_changed() override { others.emplace_back("orders changed"); }
    void suspect_reached(MobileId person) override { suspects_reached.push_back(person); }
    void announce_swat_arrival() override { others.emplace_back("swat arrived"); }

    void report_bad_map_coords(MobileId, int) override { faults.emplace_back("map coords"); }
    void report_crime_on_road(MobileId, Cell) override { faults.emplace_back("crime on road"); }
    void report_no_junction_exits(Cell) override { faults.emplace_back("no exits"); }
    void report_bad_officer_number() override { faults.emplace_back("officer number"); }
    void report_bad_parking_place() override { faults.emplace_back("parking place"); }
};

} // namespace brackmoor
