/*
 * Lists what is saved of a mobile, in a fixed order and with limits that depend on its place in
 * the mobile table. The same calls write and read, so their order is the layout of the saved
 * bytes, and a check on a field has to follow the call that fills it.
 */
#include "saves/mobile_fields.h"

namespace brackmoor {
namespace {

constexpr int phase_count = 4;

/// The numbers that a kind skips below its highest are harmless: in those a mobile stands still.
MobileState highest_state(MobileId id) {
    if (pedestrians.contains(id)) {
        return PersonState::prisoner;
    }
    if (rookies.contains(id)) {
        return RookieState::following;
    }
    if (officers_on_foot.contains(id)) {
        return OfficerState::approaching;
    }
    if (id == coroner_crew || id == ambulance_crew) {
        return CrewState::walking_to_person;
    }
    if (swat_team.contains(id)) {
        return SwatState::walking_to_post;
    }
    if (train_a.contains(id) || train_b.contains(id)) {
        return TrainState::standing;
    }
    // Outside these blocks a mobile may have no state above the default one.
    return is_road_vehicle(id) ? VehicleState::leaving_car_park : MobileState{};
}

bool can_leave_the_map(MobileId id) {
    return road_block_table.contains(id) || id == criminal_marker || id == map_cursor;
}

} // namespace

void list_fields(Archive& archive, FaceWord& face) {
    archive.masked(face.bits, FaceWord::used_bits);
}

void list_fields(Archive& archive, NameWord& name) {
    archive.masked(name.bits, NameWord::used_bits);
}

void list_fields(Archive& archive, Mobile& mobile, MobileId id) {
    static_assert(count_fields<Mobile>() == 34);
    // These two have the same limits, so swapping them would leave the layout digest unchanged and
    // yet mix them up in existing saves.
    archive.cell(mobile.position);
    archive.cell(mobile.target);
    archive.flags(mobile.flags, mobile_flag_count);
    archive.require(!mobile.has(MobileFlag::off_map) || can_leave_the_map(id));
    archive.require(!mobile.has(MobileFlag::criminal) || criminals.contains(id));
    archive.below(mobile.sprite_base, sprite_count);
    archive.below(mobile.frame, sprite_count);
    archive.up_to(mobile.state.number, highest_state(id).number);
    archive.up_to(mobile.heading, Heading::west);
    archive.up_to(mobile.draw_mode, DrawMode::hidden);
    archive.any(mobile.step_period, mobile.step_countdown);
    archive.below(mobile.phase, phase_count);
    // One index with two uses: for an officer on foot it is held to the officers, for any other
    // mobile to the zones.
    archive.below(mobile.Spr_Zone.index,
                  officers_on_foot.contains(id) ? OfficerId::count : ZoneId::count);

    archive.below(mobile.quarter_step, steps_per_cell);
    archive.below(mobile.decide_phase, steps_per_cell);
    archive.any(mobile.hold_count);
    archive.below(mobile.station_row, map_size);
    archive.any(mobile.timer);
    list_fields(archive, mobile.name_word);
    list_fields(archive, mobile.face_word);

    archive.below(mobile.crime_kind, crime_type_count);
    archive.any(mobile.notoriety, mobile.shots_left, mobile.robbery_site, mobile.crime_delay);
    // Having no victim is allowed; the first pedestrian then fills the place, so the fields after
    // it do not shift.
    archive.id(mobile.victim, pedestrians);

    // One call each: these are signed, and the form of any that takes several values accepts
    // unsigned numbers only.
    archive.any(mobile.junction_dx);
    archive.any(mobile.junction_dy);
    archive.any(mobile.blocked_steps, mobile.swap_count, mobile.pass_count, mobile.exit_choices,
                mobile.carpark_skip, mobile.carpark_misses, mobile.waypoint);
}

} // namespace brackmoor
