/*
 * Builds the game on the machine that the replay runner supplies and turns its world into text for
 * dumps, with one summary line and then a line per mobile.
 */
#include "replay/replay_game.h"

#include "game/game.h"
#include "replay/replay_main.h"

#include <sstream>

namespace brackmoor::replay {
namespace {

std::string dump_world(const World& world) {
    constexpr Cell nowhere{0xFFFF, 0xFFFF};
    std::ostringstream text;
    text << "tick " << world.tick_counter << " seed " << world.random_seed << " rating "
         << world.rating << '\n';
    for (const MobileId id : all<MobileId>) {
        const Mobile& mobile = world[id];
        // Off-map mobiles print as 65535 65535, whatever their position field still holds.
        const Cell at = mobile.has(MobileFlag::off_map) ? nowhere : mobile.position;
        text << id.index << ' ' << at.x << ' ' << at.y << ' ' << int{mobile.state.number} << '\n';
    }
    return text.str();
}

} // namespace

int replay_game(const Build& build, int argc, char** argv) {
    return replay_main(argc, argv, build.adapter, [&](pc::Machine& machine, ReplayHost& host) {
        Game game(machine, build);
        // The source refers to a local game that the host outlives, so it must not be called after
        // this function ends.
        host.set_dump_source([&game] { return dump_world(game.world()); });
        return int{number_of(game.start_program())};
    });
}

} // namespace brackmoor::replay
