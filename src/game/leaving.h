// The two ways out of a game, and the keys and pictures that lead to them. Both are exceptions, so
// that they work from inside any screen; the screens' scope guards tidy up on the way.
#pragma once

namespace brackmoor {

struct Ui;

/// On to the title screen.
struct GameOver {};

/// On to the shutdown.
struct QuitToDos {};

/// F10 asks whether to give the game up; Alt+F10 quits without asking.
void check_abort_key(Ui& ui);
/// Ends the game if the eight days are over and the city has made up its mind.
void check_game_end(Ui& ui);

} // namespace brackmoor
