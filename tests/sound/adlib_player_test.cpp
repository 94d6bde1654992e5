/*
 * Builds sound modules byte by byte, plays them tick by tick and compares the chip's registers
 * with worked-out values. Positions left unscored name pattern 0, which stays all zero. Scores are
 * written before the start, and every call for frequencies moves the player on, so later calls
 * continue from earlier ones.
 */
#include "pc/opl2.h"
#include "sound/adlib_player.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using testing::ElementsAre;

// Offsets and bits are spelled out here, so that these tests hold the format itself in place.
constexpr int note(int number, int instrument = 0, int slide = 0) {
    // Bit 3 of the slide means down and the three bits below it give the size, so note(2, 0, 8 |
    // 1) is 0x409.
    return number << 9 | instrument << 4 | slide;
}

constexpr int speed(int ticks) {
    return 125 << 9 | ticks;
}

constexpr int jump(int position) {
    return 126 << 9 | position;
}

constexpr int pattern_break = 127 << 9;

class AdlibPlayerTest : public testing::Test {
protected:
    /// Gives a channel a pattern of its own at a position.
    void score(int position, int channel, std::initializer_list<int> cells) {
        // Patterns are 128 bytes each from 2782. The count goes up first, which keeps pattern 0
        // empty and puts the first score at 2910.
        module[468 + position * 9 + channel] = ++patterns;
        int offset = 2782 + patterns * 128;
        for (const int cell : cells) {
            module[offset++] = static_cast<u8>(cell);
            module[offset++] = static_cast<u8>(cell >> 8);
        }
    }

    int frequency(int channel) const {
        return make_word(chip.written(0xA0 + channel), chip.written(0xB0 + channel));
    }

    /// A channel's frequency registers after each of the next ticks.
    std::vector<int> frequencies(int channel, int ticks) {
        std::vector<int> seen;
        for (int tick = 0; tick < ticks; ++tick) {
            player.tick_adlib_player();
            seen.push_back(frequency(channel));
        }
        return seen;
    }

    /// Starts an effect, whose first row plays at the next tick.
    void start(u8 position) { player.start_adlib_effect(position); }

    std::array<u8, 6238> module{};
    u8 patterns = 0;
    pc::Opl2 chip;
    AdlibPlayer player{chip, module};
};

TEST_F(AdlibPlayerTest, ARowPlaysEverySpeedPlusOneTicksAndTheSpeedCarriesOver) {
    score(2, 0, {note(2), note(97), note(1)});
    // Rows now last two ticks. This still holds at the second start, so its first row is heard
    // only at the second tick.
    score(2, 1, {speed(1)});
    player.start_adlib_effect(2); // the first, as if after the silent loop's top speed
    EXPECT_THAT(frequencies(0, 5), ElementsAre(0x216B, 0x216B, 0x3EAE, 0x3EAE, 0x2000));
    player.start_adlib_effect(2);
    EXPECT_THAT(frequencies(0, 2), ElementsAre(0x2000, 0x216B));
}

TEST_F(AdlibPlayerTest, SlidesRunEveryTickUntilANoteOrASlideOfNothing) {
    score(2, 4, {note(14, 0, 3), 0, note(0, 0, 8 | 1), note(0, 0, 8), note(2, 0, 1), note(2), 0});
    score(2, 0, {speed(0)});
    start(2);
    // A slide of 3 adds 6 in the very tick of its note, so 0x256B is heard as 0x2571, and the
    // empty cell goes on to 0x2577.
    EXPECT_THAT(frequencies(4, 7),
                ElementsAre(0x2571, 0x2577, 0x2575, 0x2575, 0x216D, 0x216B, 0x216B));
}

TEST_F(AdlibPlayerTest, ASlideWrapsWithinBlockAndNumber) {
    score(2, 0, {note(1, 0, 8 | 1), note(0, 0, 2)});
    score(2, 1, {speed(0)});
    start(2);
    // Only the low 13 bits slide: 0x2000 less 2 gives 0x3FFE, and 4 more gives 0x2002.
    EXPECT_THAT(frequencies(0, 2), ElementsAre(0x3FFE, 0x2002));
}

TEST_F(AdlibPlayerTest, JumpsAndBreaksLetTheRowFinish) {
    score(2, 0, {speed(0)});
    score(2, 3, {jump(255)});
    score(2, 8, {note(2), note(9)});
    score(255, 3, {pattern_break});
    score(255, 8, {note(3), note(9)});
    score(0, 8, {note(4)});
    score(1, 8, {note(5)});
    start(2);
    EXPECT_THAT(frequencies(8, 3), ElementsAre(0x216B, 0x2181, 0x2198));
    // The third tick above was the first of position 0's 64 rows; these are the other 63.
    EXPECT_EQ(frequencies(8, 63).back(), 0x2198);
    EXPECT_THAT(frequencies(8, 1), ElementsAre(0x21B0));
}

TEST_F(AdlibPlayerTest, AnInstrumentIsLoadedOncePerStartAndStoppingClearsIt) {
    for (u8 i = 0; i < 11; ++i) {
        // Instruments take 18 bytes and count from 1, so number 26 starts at 25 * 18.
        module[25 * 18 + 7 + i] = i + 1;
    }
    const auto registers = [&] {
        std::vector<int> values;
        for (const int number :
             {0xE8, 0x68, 0x88, 0x28, 0x48, 0xEB, 0x6B, 0x8B, 0x2B, 0x4B, 0xC3}) {
            values.push_back(chip.written(number));
        }
        return values;
    };
    score(2, 3, {note(50, 26), note(51, 26), note(52, 26)});
    for (int run = 0; run < 2; ++run) {
        start(2);
        frequencies(3, 1);
        EXPECT_THAT(registers(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    }
    // Later rows name instrument 26 again, so a reload would overwrite this.
    chip.write(0xC3, 99);
    frequencies(3, 7);
    EXPECT_EQ(chip.written(0xC3), 99);

    player.stop_adlib();
    EXPECT_THAT(frequencies(3, 20), testing::Each(0x2000));
    EXPECT_THAT(registers(), testing::Each(0));
}

TEST_F(AdlibPlayerTest, AModuleThatNamesWhatDoesNotExistIsRefused) {
    const std::pair<int, bool> cells[] = {{note(97, 26), true},
                                          {note(98), false},
                                          {note(124), false},
                                          {note(0, 27), false},
                                          {jump(255) | 0x100, true}};
    for (const auto& [cell, valid] : cells) {
        // This puts the cell in pattern 26, the last that fits: 2782 + 27 * 128 is the module's
        // 6238 bytes.
        patterns = 25;
        score(255, 8, {cell});
        EXPECT_EQ(is_valid_sound_module(module), valid) << cell;
    }
    // The cell left by the loop is valid, so the refusal comes from this byte alone, which names
    // pattern 27.
    module[2771] = 27;
    EXPECT_FALSE(is_valid_sound_module(module));
}

} // namespace
} // namespace brackmoor
