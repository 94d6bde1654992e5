/*
 * Entry point that plays the developers' build in a window.
 */
#include "builds/builds.h"
#include "builds/play_in_window.h"

int main(int argc, char** argv) {
    return brackmoor::play_in_window(brackmoor::developer_build(), argc, argv);
}
