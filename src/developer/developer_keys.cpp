/*
 * Reads the keyboard and pointer once a tick and passes each key to the tool it belongs to. The
 * handlers share one keyboard state, so whether a handler clears the scan code decides if its key
 * acts once or again in the next tick. Some tools change the world directly, others draw on top of
 * the finished map screen. The readouts are drawn in every tick, whether or not a key is down.
 */
#include "developer/developer_keys.h"

#include "citizens/walking.h"
#include "developer/inspectors.h"
#include "developer/map_editor.h"
#include "pc/video/planar_card.h"
#include "police/roster.h"
#include "ui/ui.h"

#include <algorithm>
#include <utility>

namespace brackmoor {
namespace {

void follow(World& world, MobileId mobile) {
    world.map_view.followed_mobile = mobile;
    // Choosing a mobile also switches following on, in case it was off.
    world.map_view.follow_enabled = true;
}

void debug_follow_keys(Ui& ui) {
    if (ui.keyboard.pressed_key() == Key::left_shift) {
        follow(ui.world, ambulance);
    } else if (ui.keyboard.pressed_key() == Key::right_shift) {
        follow(ui.world, coroner_crew);
    }
    show_debug_readout(ui);
    show_window_count(ui);
}

void walk_to_investigated_criminal(World& world) {
    const OfficerRecord& officer = get_selected_officer(world);
    if (officer.available && officer.crime) {
        Mobile& person = get_officer_person(world);
        person.state = OfficerState::walking;
        // The target is where the criminal stands now, not the man himself. G is not consumed, so
        // holding it keeps the target up to date.
        set_walk_target(person, world[world[*officer.crime].criminal].position);
    }
}

void debug_pointer_keys(Ui& ui) {
    const std::optional<Cell> cursor = get_map_cursor(ui.world);
    if (cursor && ui.pointer.state().buttons.has(host::Button::right)) {
        dump_records_at_cell(ui, *cursor);
    }
    if (ui.keyboard.pressed_key() == Key::g) {
        walk_to_investigated_criminal(ui.world);
    }
}

void take_next_officer_off_duty(World& world) {
    // With the first two officers already off duty, this finds the third. When nobody is left, the
    // loop below brings them all back.
    auto* const next = std::ranges::find(world.officer_table, true, &OfficerRecord::available);
    if (next != world.officer_table.end()) {
        next->available = false;
        return;
    }
    for (OfficerRecord& officer : world.officer_table) {
        officer.available = true;
    }
}

/// A key that is not consumed acts again in every tick until it is let go.
void handle_world_keys(Ui& ui, Key key) {
    World& world = ui.world;
    switch (key) {
    case Key::enter:
        world[officers_on_foot[0]].position = world[world[CrimeId(0)].criminal].position;
        return;
    case Key::n:
        post_message(ui.ticker, RadioCode::officer_down);
        return;
    case Key::o:
        take_next_officer_off_duty(world);
        // Consumed, or one press would take an officer off duty in every tick until the key was
        // let go.
        return ui.keyboard.clear_last_scan_code();
    case Key::d:
        world.map_view.follow_enabled = !world.map_view.follow_enabled;
        // Consumed for the same reason: a held key would switch following on and off in turn.
        return ui.keyboard.clear_last_scan_code();
    case Key::i:
        return dump_records_under_first_pedestrian(ui);
    case Key::b:
        return browse_identities(ui);
    case Key::w:
        return show_walkable_cells(ui);
    default:
        return;
    }
}

void shift_display_start(Ui& ui) {
    int offset = ui.display_start_offset;
    // Asks whether the key is down, so the picture goes on moving a line per tick. Q wins if both
    // are held.
    if (ui.keyboard.is_down(Key::q)) {
        offset -= pc::planar_pitch;
    } else if (ui.keyboard.is_down(Key::a)) {
        offset += pc::planar_pitch;
    } else {
        return;
    }
    // An offset that does not fit in 16 bits, whether below zero or beyond 65535, starts again
    // from 0.
    ui.display_start_offset = std::in_range<u16>(offset) ? static_cast<u16>(offset) : u16{0};
    ui.driver.set_display_start(ui.display_start_offset);
}

void handle_cell_flags_key(Ui& ui) {
    if (ui.keyboard.is_down(Key::c)) {
        show_cell_flags(ui);
    } else if (ui.keyboard.last_scan_code() == break_code(Key::c)) {
        ui.keyboard.clear_last_scan_code();
        wipe_right_margin(ui);
    }
}

} // namespace

void dispatch_developer_keys(Ui& ui) {
    if (ui.world.map_view.size != ViewSize::full) {
        return;
    }
    // Lives until the end of the function, so it covers all the drawing below.
    const PointerLifted lifted(ui.pointer);
    handle_map_editor_keys(ui);
    if (const std::optional<Key> key = ui.keyboard.pressed_key()) {
        handle_world_keys(ui, *key);
    }
    debug_pointer_keys(ui);
    debug_follow_keys(ui);
    shift_display_start(ui);
    handle_cell_flags_key(ui);
}

} // namespace brackmoor
