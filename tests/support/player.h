// Plays the real game for a test, by keys and clicks, and lets the test look at it in between.
//
// The game blocks in loops of its own, so it runs on a second thread. The two threads take strict
// turns: the test has its turn while the game waits for a retrace.
#pragma once

#include "builds/builds.h"
#include "game/game.h"
#include "pc/machine.h"
#include "support/fake_host.h"
#include "support/temporary_directory.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace brackmoor {

/// The answers to the start-up menus.
struct StartChoices {
    DisplayVersion version = DisplayVersion::vga;
    SoundType sound = SoundType::none;
    Language language = Language::english;
    int difficulty = 5;
    host::TimeOfDay seed{.seconds = 12, .hundredths = 34};
};

class Player {
public:
    static constexpr int five_minutes = 18'000;

    /// Starts the program, which then stands at its first wait. Unless `config` says otherwise, it
    /// has the compiled data beside it and runs in `directory()`.
    explicit Player(const Build& build = ega_build(), pc::MachineConfig config = {});
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Time

    void run(int frames);
    /// False if `done` does not come true within `frame_limit` frames, or the program exits first.
    [[nodiscard]] bool run_until(const std::function<bool()>& done, int frame_limit = five_minutes);

    // Input. Each runs the game until it has had its effect. On a machine without a mouse, all of
    // it is done with the cursor keys, Space and Esc.

    void press(Key key);
    void click(Point at);
    void cancel();
    /// Clicks the item's icon. Throws if the panel does not show it.
    void choose(MenuItem item);
    /// As `choose`, but first finds the item in the selected officer's menus.
    void order(MenuItem item);
    void select(OfficerId officer);
    /// Makes it the destination, on the mini-map.
    void pick(BuildingId building);
    /// These two throw if the place is not in view.
    void click_cell(Cell cell);
    void click_on(MobileId mobile);

    /// From the banner to the first game's difficulty menu.
    void start_program(const StartChoices& choices = {});
    /// From the difficulty menu to the map screen.
    void start_game(const StartChoices& choices = {});
    /// Both.
    void go_on_duty(const StartChoices& choices = {});

    // Looking

    World& world() { return game_.world(); }
    Ui& ui() { return game_.ui(); }
    FakeHost& host() { return host_; }
    pc::Machine& machine() { return machine_; }
    const TemporaryDirectory& directory() const { return directory_; }
    /// None while the program runs.
    std::optional<ExitCode> exit_code() const { return exit_code_; }

    /// The colour numbers of a part of the screen, row by row.
    std::vector<u8> pixels(Rect area = whole_screen);
    /// A row of the text grid as read off the screen, without trailing blanks.
    std::string grid_row(int row);
    std::string status_line() { return grid_row(grid_rows - 1); }
    /// Whether `text` stands anywhere on the screen in the proportional font.
    bool shows(std::string_view text);
    std::string text(Text slot) { return std::string(ui().texts.get_language_text(slot)); }

private:
    enum class Turn : u8 { test, game };

    void hand_over(Turn to);
    void end_of_frame();
    const MenuStack& menus() { return world()[world().selected_officer].menus; }
    void aim_and_click(const std::function<Point()>& aim);
    void click_where_it_will_be(const std::function<Cell(const World&)>& place);

    Build build_;
    bool has_mouse_;
    TemporaryDirectory directory_;
    FakeHost host_;
    pc::Machine machine_;
    Game game_;

    std::function<bool()> should_pause_;
    std::optional<ExitCode> exit_code_;
    bool closing_ = false;
    Turn turn_ = Turn::game;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    std::thread thread_;
};

} // namespace brackmoor
