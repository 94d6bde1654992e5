// Lets the monkey play for as long as one likes; best built with the `sanitize` preset.
#include "monkey/monkey.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace brackmoor;
    const std::vector<std::string> arguments(argv, argv + argc);
    if (arguments.size() != 4) {
        std::cerr << "usage: monkey FIRST_SEED SEEDS FRAMES_FOR_EACH\n";
        return 2;
    }
    const int first_seed = std::stoi(arguments[1]);
    const int end_seed = first_seed + std::stoi(arguments[2]);
    const int frames = std::stoi(arguments[3]);

    Tally tally;
    int failures = 0;
    for (int seed = first_seed; seed < end_seed; ++seed) {
        std::cout << "seed " << seed << std::endl; // at once, in case it is the last
        try {
            Monkey(seed, tally).play(frames);
        } catch (const GameBroke& failure) {
            std::cout << "  met " << failure.what() << '\n';
            ++failures;
        }
    }
    for (const auto& [sight, count] : tally) {
        std::cout << sight << ": " << count << '\n';
    }
    return failures == 0 ? 0 : 1;
}
