#include "fuzz/fuzz_play.h"

#include "ui/officer_panel.h"

#include <stdexcept>

namespace brackmoor {
namespace {

constexpr int most_actions = 80;
constexpr int most_tries_to_leave = 200;

/// No F10: a game that is given up tests nothing.
constexpr std::array keys{Key::space, Key::escape, Key::enter, Key::up, Key::left, Key::p, Key::z};

/// A click at random would seldom hit anybody.
void click_on_somebody(Player& player, FuzzInput& input) {
    const World& world = player.world();
    const int first = input.byte();
    for (int tried = 0; tried < pedestrians.count; ++tried) {
        const Mobile& person = world[pedestrians[(first + tried) % pedestrians.count]];
        if (test_mobile_in_view(world.map_view, person)) {
            const Cell place = person.position - world.map_view.origin;
            return player.click({place.x * tile_size, place.y * tile_size});
        }
    }
}

void act(Player& player, FuzzInput& input) {
    switch (input.below(8)) {
    case 0:
        return player.run(input.below(64));
    case 1:
        return player.press(keys[input.below(keys.size())]);
    case 2:
        return player.cancel();
    case 3:
        return player.click(
            {2 * input.below(whole_screen.width / 2), input.below(whole_screen.height)});
    case 4:
        return click_on_somebody(player, input);
    default:
        return player.click(icon_panel_geometry.place_of(input.below(MenuLevel{}.size())));
    }
}

} // namespace

u8 FuzzInput::byte() {
    if (empty()) {
        return 0;
    }
    const u8 first = bytes_.front();
    bytes_ = bytes_.subspan(1);
    return first;
}

int FuzzInput::below(std::size_t count) {
    std::size_t number = 0;
    for (std::size_t room = count - 1; room != 0; room >>= 8) {
        number = number << 8 | byte();
    }
    return static_cast<int>(number % count);
}

Build choose_build(FuzzInput& input) {
    constexpr std::array builds{ega_build, tandy_build, cga_build};
    return builds[input.below(builds.size())]();
}

void play_on(Player& player, FuzzInput& input) {
    for (int done = 0; done < most_actions && !input.empty(); ++done) {
        act(player, input);
    }
}

void expect_a_way_out(Player& player) {
    player.host().press(Key::alt);
    for (int tries = 0; tries < most_tries_to_leave && !player.exit_code(); ++tries) {
        for (const Key key : {Key::f10, Key::space, Key::escape}) {
            player.press(key);
        }
    }
    if (!player.exit_code()) {
        throw std::logic_error("the game cannot be left");
    }
}

} // namespace brackmoor
