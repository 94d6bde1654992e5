/*
 * Puts a world into its starting state and moves it on tick by tick. Setting up runs through the
 * view, the records and then each kind of inhabitant and signal, ending with the clock. A tick
 * wraps step_world, which does the moving, in the work on marker, view, street lights and clock
 * that belongs to the running game.
 */
#include "simulation/simulation.h"

#include "citizens/criminal_marker.h"
#include "citizens/criminals.h"
#include "citizens/pedestrians.h"
#include "police/officers.h"
#include "police/precinct.h"
#include "traffic/signals.h"
#include "traffic/trains.h"
#include "traffic/vehicles.h"
#include "world/road_blocks.h"

#include <tuple>

namespace brackmoor {
namespace {

void init_view_state(World& world) {
    enable_map_view(world);
    Mobile& cursor = world[map_cursor];
    // Wipes whatever an earlier game left in the cursor, so the frame and draw mode must be set
    // after it.
    cursor = {};
    cursor.frame = Sprite::map_cursor;
    cursor.draw_mode = DrawMode::always;
    set_map_cursor(world, std::nullopt);

    world.tick_counter = 0;
    world.selected_rookie = {};
    world.picked_building.reset();
    world.direction_order.reset();
    world.taken_description.reset();
    world.computer_crime.reset();
}

} // namespace

void init_world(World& world) {
    clear_transient_cell_flags(world.map);
    init_view_state(world);
    reset_rating(world);
    clear_crime_register(world);
    clear_road_blocks(world);
    init_trains(world);
    init_pedestrians(world);
    init_officers_on_foot(world);
    init_criminals(world);
    init_civilian_cars(world);
    init_precinct(world);
    init_traffic_lights(world);
    init_crossing_signals(world);
    init_criminal_marker(world);
    init_street_lights(world);
    init_clock(world.game_clock);
}

void step_world(World& world, Events& events) {
    update_traffic_lights(world);
    update_pedestrians(world, events);
    update_civilian_cars(world, events);
    update_precinct(world, events);
    update_trains(world);
    // Runs last, when the trains have already moved in this tick.
    update_crossing_signals(world);
}

void run_world_tick(World& world, Events& events) {
    hide_criminal_marker(world);
    step_world(world, events);
    // Follows the step, so that the view is centred on where the followed one is now, not a tick
    // behind.
    centre_view_on_followed(world);
    std::ignore = update_street_lights(world);
    tick_clock(world.game_clock);
    ++world.tick_counter;
}

} // namespace brackmoor
