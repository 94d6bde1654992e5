#include "datac/sound/score.h"

#include <gmock/gmock.h>

namespace brackmoor::datac {
namespace {

using testing::ElementsAre;

const std::string other_effects = "effect refusal\neffect siren\neffect car_door\n"
                                  "effect driving_off\neffect low_horn\neffect middle_horn\n"
                                  "effect high_horn\neffect woman_screams\neffect man_screams\n"
                                  "effect gunshot\n";

TEST(Score, BecomesRegistersAndCells) {
    const Score score = read_score({"score", R"(
        instrument reed feedback 5 additive
            modulator wave 2 attack 3 decay 4 sustain 5 release 6 tremolo multiple 7 level 63
            carrier held vibrato
        effect click
            voice reed 0:C#0/+7 1:-2 2:+0 3:release 4:C8
)" + other_effects});
    // Attack 3 and decay 4 share the byte 0x34, and feedback 5 with additive gives 5 * 2 + 1 =
    // 0x0B. The one instrument yields two entries, the second without the held bit: 0x61 against
    // 0x41.
    EXPECT_THAT(score.instruments,
                ElementsAre(Instrument{2, 0x34, 0x56, 0x87, 63, 0, 0xF0, 0, 0x61, 0, 0x0B},
                            Instrument{2, 0x34, 0x56, 0x87, 63, 0, 0xF0, 0, 0x41, 0, 0x0B}));
    // +0 is stored as 8, not 0, so it differs from the unused row 5.
    EXPECT_THAT(std::span(score.effects.at(Effect::click).voices.at(0)).first(6),
                ElementsAre(0x0417, 0x000A, 0x0008, 0x0020, 0xC210, 0));
}

TEST(Score, IsRefusedAtTheLineThatIsWrong) {
    for (const std::string line :
         {"voice harp 0:C4", "voice reed 64:C4", "voice reed 3:C4 3:D4", "voice reed 0:C0",
          "voice reed 0:+8", "voice reed C4", "carrier held", "instrument reed", "effect click",
          "effect thunder", "instrument harp feedback 8", "instrument harp feedback"}) {
        const SourceText source{"score", "instrument reed\neffect click\n" + line};
        EXPECT_THAT([&] { read_score(source); },
                    testing::ThrowsMessage<SourceError>(testing::StartsWith("score:3: ")))
            << line;
    }
    EXPECT_THROW(read_score({"score", other_effects}), SourceError);
}

} // namespace
} // namespace brackmoor::datac
