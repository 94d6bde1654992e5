// Turns what the city's rules have to tell into sounds, texts, pictures and fault boxes.
#pragma once

#include "world/events.h"

namespace brackmoor {

struct Ui;

class ScreenEvents final : public Events {
public:
    // `Game` makes this object before its `Ui`, so the constructor may only bind the reference and
    // must not use it.
    explicit ScreenEvents(Ui& ui) : ui_(ui) {}

    void play_sound_effect(Effect effect) override;
    void stop_sound() override;

    void post_message(RadioCode code) override;
    void show_status_text(Text text) override;
    void show_group_text(Text group, int choice) override;

    void followed_officer_boarded() override;
    void selected_officer_got_out() override;
    void orders_changed() override;
    void suspect_reached(MobileId person) override;
    void announce_swat_arrival() override;

    // The reports that open a box wait for a key, and F10 there can throw `GameOver` or
    // `QuitToDos` through the caller. `caller_line` is shown in 16 bits, so 65537 would appear as
    // 0001.
    void report_bad_map_coords(MobileId record, int caller_line) override;
    void report_crime_on_road(MobileId victim, Cell place) override;
    void report_no_junction_exits(Cell place) override;
    void report_bad_officer_number() override;
    void report_bad_parking_place() override;

private:
    Ui& ui_;
};

} // namespace brackmoor
