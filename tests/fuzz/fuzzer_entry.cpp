/*
 * Hands each input to one of four games, which are started on the first call and kept for later
 * ones.
 */
#include "builds/builds.h"
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const brackmoor::u8* data, std::size_t size) {
    using namespace brackmoor;
    static std::array games{FuzzedGame(ega_build()), FuzzedGame(ega_build(), DisplayVersion::ega),
                            FuzzedGame(tandy_build()), FuzzedGame(cga_build())};
    FuzzInput input({data, size});
    // The first byte chooses: 6 % 4 = 2 is the Tandy game.
    FuzzedGame& game = games[input.below(games.size())];
    BRACKMOOR_FUZZ_TARGET(game, input);
    return 0;
}
