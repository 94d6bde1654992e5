/*
 * Entry point that plays the Tandy build in a window.
 */
#include "builds/builds.h"
#include "builds/play_in_window.h"

int main(int argc, char** argv) {
    return brackmoor::play_in_window(brackmoor::tandy_build(), argc, argv);
}
