/*
 * Hands the EGA build to the replay runner and exits with its result.
 */
#include "builds/builds.h"
#include "replay/replay_game.h"

int main(int argc, char** argv) {
    return brackmoor::replay::replay_game(brackmoor::ega_build(), argc, argv);
}
