// datac ASSETS_DIR OUTPUT_DIR: compiles the sources of the game's data into the files it loads.

#include "datac/topics.h"

#include <exception>
#include <iostream>

namespace brackmoor::datac {
namespace {

Output compile_all(const Sources& sources) {
    Output output;
    // The topics run in this order and all add to the one output, which stays in memory until
    // `main` writes it.
    for (const auto compile :
         {compile_fonts, compile_languages, compile_city, compile_vehicles, compile_sprites,
          compile_interface, compile_faces, compile_speeches, compile_scenes, compile_sound}) {
        compile(sources, output);
    }
    check_names(sources);
    return output;
}

} // namespace
} // namespace brackmoor::datac

int main(int argc, char** argv) {
    using namespace brackmoor::datac;

    if (argc != 3) {
        std::cerr << "usage: datac ASSETS_DIR OUTPUT_DIR\n";
        return 2;
    }
    // A fault thrown while compiling skips the write, and its message goes to the error stream
    // with status 1. Status 2 is kept for a wrong command line.
    try {
        const Output output = compile_all(Sources(argv[1]));
        output.write(argv[2]);
        // This comes after the write, so an incomplete set of files is still written out, but the
        // status of 1 tells a build script that it failed.
        if (const auto missing = output.missing(); !missing.empty()) {
            std::cerr << "datac: no topic makes " << missing.front() << " (" << missing.size()
                      << " files are missing)\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
