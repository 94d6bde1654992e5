/*
 * Shows an animated marker at the position of the criminal tied to the selected officer's crime.
 * It relies on being hidden first and then updated in each tick: the update has several early
 * returns that leave the marker untouched, and so off the map.
 */
#include "citizens/criminal_marker.h"

namespace brackmoor {
namespace {

constexpr u8 ticks_per_image = 4;
constexpr int image_count = 4;
constexpr Cell range_of_sight{20, 7};

} // namespace

void init_criminal_marker(World& world) {
    Mobile& marker = world[criminal_marker];
    marker = {};
    marker.sprite_base = Sprite::criminal_marker;
    marker.draw_mode = DrawMode::always;
    set_pace(marker, ticks_per_image);
    // Starts off the map until an update finds a criminal to mark.
    hide_criminal_marker(world);
}

void hide_criminal_marker(World& world) {
    world[criminal_marker].flags.set(MobileFlag::off_map);
}

void update_criminal_marker(World& world) {
    const auto crime = world[world.selected_officer].crime;
    if (!crime) {
        return;
    }
    const Mobile& criminal = world[world[*crime].criminal];
    const Mobile& officer = world[person_of(world.selected_officer)];
    if (is_murder(criminal.crime_kind) || criminal.has(MobileFlag::arrested) ||
        !is_within(officer.position, criminal.position, range_of_sight)) {
        return;
    }
    Mobile& marker = world[criminal_marker];
    marker.flags.clear(MobileFlag::off_map);
    marker.position = criminal.position;
    // The marker follows him on every update, but its image changes only when a step is due,
    // running 0, 1, 2, 3 and back to 0.
    if (is_step_due(marker)) {
        marker.phase = static_cast<u8>((marker.phase + 1) % image_count);
    }
    show_image(marker, marker.phase);
}

} // namespace brackmoor
