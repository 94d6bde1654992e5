// All that the city's rules have to tell the player. The rules know no screen: the game implements
// this, and tests record it.
#pragma once

#include "base/sound_effect.h"
#include "world/cell.h"
#include "world/ids.h"
#include "world/text.h"

namespace brackmoor {

class Events {
public:
    virtual void play_sound_effect(Effect effect) = 0;
    virtual void stop_sound() = 0;

    virtual void post_message(RadioCode code) = 0;
    virtual void show_status_text(Text text) = 0;
    /// Text `choice` of the four that the slot `group` points at.
    virtual void show_group_text(Text group, int choice) = 0;

    // These three come only for the selected or followed officer, and only while the view is on.

    /// His panel picture must show him in his car.
    virtual void followed_officer_boarded() = 0;
    /// He got out with a prisoner: his panel picture must show him on foot.
    virtual void selected_officer_got_out() = 0;
    /// His base menu was edited, or one of the officers' heads on his panel has changed.
    virtual void orders_changed() = 0;

    /// The selected officer has walked up to `person` while the view is on.
    virtual void suspect_reached(MobileId person) = 0;
    virtual void announce_swat_arrival() = 0;

    // Faults of the map or of the records. Each opens a box and returns when play may go on.

    virtual void report_bad_map_coords(MobileId record, int caller_line) = 0;
    virtual void report_crime_on_road(MobileId victim, Cell place) = 0;
    virtual void report_no_junction_exits(Cell place) = 0;
    virtual void report_bad_officer_number() = 0;
    virtual void report_bad_parking_place() = 0;

protected:
    ~Events() = default;
};

} // namespace brackmoor
