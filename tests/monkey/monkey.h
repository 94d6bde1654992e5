// Plays the game at random, to find what breaks it.
//
// Pure chance would hardly ever make an arrest, so among its wild keys and clicks the monkey has a
// few habits, which it follows blindly whatever is on the screen. It changes the world itself only
// to skip a long wait: for a crime, for the night, for the eighth day.
#pragma once

#include "monkey/watcher.h"

#include <random>

namespace brackmoor {

class Monkey {
public:
    /// Any run of this many seeds has every display version with every sound type.
    static constexpr int set_ups = 12;

    /// The same seed gives the same play.
    Monkey(int seed, Tally& tally);

    /// Starts the program again whenever it has left it. Throws GameBroke; a game that is stuck
    /// between two frames ends the whole process with SIGALRM.
    void play(int frames);

    Player& player() { return *player_; }

private:
    void start_program();
    void make_move();

    // Chance
    int below(int limit) { return static_cast<int>(random_() % limit); }
    bool one_in(int odds) { return below(odds) == 0; }
    template <typename Choices>
    auto one_of(const Choices& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }
    Point anywhere_in(Rect area);

    // Hands
    void wait(int frames);
    void wait_until(const std::function<bool()>& done, int frame_limit);
    void tap(Key key);
    void click(Point at, host::Button button = host::Button::left);
    void click_on(MobileId mobile);
    void choose(std::initializer_list<MenuItem> path);
    void return_to_base_menu();
    void send_officer_to(Cell place);

    // Moves
    void click_anywhere();
    void click_panel();
    void click_somebody();
    void cancel();
    void tap_any_key();
    void mash();
    void idle();
    void answer_prompt();
    void change_officer();
    void visit_office();
    void save_or_load();
    void hunt_criminal();
    void shoot_and_call_help();
    void fetch_body();
    void call_swat();
    void give_up();
    void skip_to_crime();
    void skip_hours();
    void skip_to_last_day();

    World& world() { return player_->world(); }

    int seed_;
    std::mt19937 random_;
    Watcher watcher_;
    TemporaryDirectory saves_;
    std::optional<Player> player_;
    int frames_left_ = 0;
};

} // namespace brackmoor
