/*
 * Sets a scene in a running game and plays it as a player would. The scene helpers write straight
 * into the world and its map; the playing helpers give orders through the player, and most then
 * let frames pass until the world shows the result. Open-ended waits go through await, which
 * throws when its patience runs out, so a test stops there and asserts nothing about a half-played
 * scene. Helpers act for whoever is selected at the moment of the call, so select him first.
 */
#include "orders/on_duty.h"

#include "citizens/criminals.h"
#include "citizens/walking.h"
#include "support/listening.h"

#include <stdexcept>

namespace brackmoor {
namespace {

/// Nobody finds paths, so now and then a trip takes very long.
constexpr int patience = 10 * Player::five_minutes;

// Hidden people count too, and so does the one about to be moved, so a repeated bring_into_view
// puts him on a different cell.
bool is_anybody_near(const World& world, Cell cell) {
    for (const MobileId id : pedestrians) {
        if (is_within(world[id].position, cell, {1, 1})) {
            return true;
        }
    }
    return false;
}

} // namespace

OnDuty::OnDuty(const pc::MachineConfig& config)
    : player(ega_build(), config), world(player.world()) {
    // is_refused recognises the refusal by the speaker's pitch, so the speaker has to be the sound
    // chosen.
    player.go_on_duty({.sound = SoundType::speaker});
}

void OnDuty::empty_the_roads() {
    for (const MobileId id : civilian_cars) {
        world.map[world[id].position].clear(CellFlag::car);
        world[id].state = VehicleState::parked;
        world[id].draw_mode = DrawMode::hidden;
    }
}

void OnDuty::move(MobileId person, Cell cell) {
    Mobile& walker = world[person];
    // Has to come before the placing, while the position still names the old cell.
    world.map[walker.position].clear(CellFlag::bod);
    place_person_at(world.map, walker, cell);
    walker.quarter_step = walker.decide_phase; // so that he looks before he walks
}

Cell OnDuty::bring_into_view(MobileId person) {
    // Nearest columns first, and the right side before the left: from {50, 60} it tries {52, 60},
    // {48, 60}, {52, 59} and so on, 70 cells at most.
    for (int distance = 2; distance < 9; ++distance) {
        for (const int row : {0, -1, 1, -2, 2}) {
            for (const int side : {1, -1}) {
                const Cell cell = officer().position + Cell{side * distance, row};
                if (is_pavement(world.map.peek(cell)) && !is_anybody_near(world, cell)) {
                    move(person, cell);
                    world[person].state = PersonState::standing;
                    world[person].draw_mode = DrawMode::normal;
                    return cell;
                }
            }
        }
    }
    throw std::logic_error("no room in view");
}

void OnDuty::make_wanted(MobileId criminal, u8 notoriety) {
    Mobile& person = world[criminal];
    set_criminal_state(person, CriminalState::waiting);
    person.crime_delay = world.crime_interval;
    person.notoriety = notoriety;
    report_crime(world, player.ui().events, person.crime_kind, citizen, criminal);
}

void OnDuty::await(const std::string& what, const std::function<bool()>& done) {
    if (!player.run_until(done, patience)) {
        throw std::runtime_error("waited in vain for " + what);
    }
}

// The mobile has to be an element of the world's table, not a copy: its number is worked out from
// its address, and the wait reads its state anew each time.
void OnDuty::await_state(const Mobile& mobile, MobileState state) {
    await("mobile " + std::to_string(&mobile - world.mobile_table.data()) + " to be in " +
              testing::PrintToString(state),
          [&] { return mobile.state == state; });
}

void OnDuty::await_radio_silence() {
    player.run(2); // for a message that has only just been posted
    await("the radio to fall silent", [&] { return !player.ui().ticker.open; });
}

void OnDuty::board_car() {
    player.order(MenuItem::go_to_car);
    await_state(officer(), OfficerState::riding);
}

void OnDuty::drive_to(BuildingId building) {
    if (!is_riding(officer())) {
        board_car();
    }
    player.pick(building);
    player.order(MenuItem::drive_to_destination);
    // leave_car is refused while the car moves.
    await_state(car(), VehicleState::parked);
    player.order(MenuItem::leave_car);
}

void OnDuty::challenge(MobileId person) {
    player.order(MenuItem::approach);
    player.click_on(person);
}

void OnDuty::hold(MobileId person) {
    challenge(person);
    await_state(officer(), OfficerState::holding);
}

std::string OnDuty::use_on(MenuItem item, MobileId person) {
    player.order(item);
    player.click_on(person);
    // Read before the cancelling, which may wipe the line.
    std::string reply = player.status_line();
    player.cancel();
    return reply;
}

bool OnDuty::is_refused(MenuItem item) {
    FakeHost& host = player.host();
    // Silence and an empty buffer first, so that only this click is heard.
    player.ui().sound.stop_sound();
    host.samples.clear();
    host.recording = true;
    player.choose(item);
    player.run(3);
    host.recording = false;
    const double pitch = pitch_of(Samples(host.samples).last(3 * host::samples_per_frame));
    return std::abs(pitch - speaker_effect_for(Effect::refusal).start) < 3;
}

std::vector<u8> OnDuty::look_at(Rect area) {
    const PointerLifted lifted(player.ui().pointer);
    return player.pixels(area);
}

testing::Matcher<std::string> OnDuty::says(Text slot) {
    return testing::Eq(player.text(slot));
}

testing::Matcher<std::string> OnDuty::says_one_of(Text first_of_four) {
    const auto line = [&](int choice) { return says(nth_after(first_of_four, choice)); };
    return testing::AnyOf(line(0), line(1), line(2), line(3));
}

} // namespace brackmoor
