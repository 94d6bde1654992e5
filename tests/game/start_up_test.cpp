/*
 * Starts the program on machines that are each wrong or special in one respect and checks what it
 * prints and how it exits. Constructing a Player already runs the start-up as far as its first
 * question or failure, so several tests only configure, construct and read. The console keeps
 * everything printed so far, which is why the checks look at its beginning, its end or a part of
 * it.
 */
#include "support/player.h"

#include <gmock/gmock.h>

namespace brackmoor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(StartUp, RefusesAnOldDosAndALesserAdapter) {
    pc::MachineConfig old_dos;
    old_dos.dos.version = {1, 10};
    pc::MachineConfig cga;
    cga.video.adapter = pc::Adapter::cga;
    const std::pair<pc::MachineConfig, std::string> cases[] = {
        {old_dos, "Sorry! I need DOS 2.0 or later to run Brackmoor.\n"},
        {cga, "I need either the EGA or VGA video adaptor to run this version.\n"},
    };
    for (const auto& [config, message] : cases) {
        Player player(ega_build(), config);
        EXPECT_EQ(player.exit_code(), ExitCode::failed_start);
        EXPECT_THAT(player.host().console,
                    testing::StartsWith("Brackmoor (EGA/VGA) - The Computer"));
        EXPECT_THAT(player.host().console, EndsWith(message));
    }
}

TEST(StartUp, AsksForAMissingDiskAndFailsOnEsc) {
    const TemporaryDirectory nothing;
    pc::MachineConfig config;
    config.dos.drive.program_directory = nothing.path();
    Player player(ega_build(), config);
    EXPECT_THAT(player.host().console, HasSubstr("Please insert the PROGRAM disk into drive A:"));

    player.press(Key::escape);
    EXPECT_THAT(player.host().console, EndsWith("OK. Back to DOS we go.\n"));
    EXPECT_EQ(player.exit_code(), ExitCode::failed_start);
}

TEST(StartUp, RefusesDataThatWouldLeadTheGameAstray) {
    const std::string junk(60'000, '\x7F');
    const struct {
        std::string name;
        // The explicit length of 5 for court.cmp keeps its two zero bytes; a plain literal would
        // end after three.
        std::string content;
        // False for allcars.ega, whose bad content must not keep the program from reaching its
        // first question.
        bool refused;
    } cases[] = {
        {"calvry.map", "", true},
        {"all_lang.bin", junk, true},
        {"calvfx.etd", junk, true},
        {"graphics/helv16.fnt", junk, true},
        {"graphics/court.cmp", std::string("\x55\x01\x55\x00\x00", 5), true},
        {"graphics/allcars.ega", "short", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const TemporaryDirectory directory;
        directory.write(test.name, test.content);
        pc::MachineConfig config;
        // Only the bad file lies here and the others are still found elsewhere, so each case
        // spoils a single file.
        config.dos.drive.working_directory = directory.path();
        Player player(ega_build(), config);

        EXPECT_EQ(player.exit_code() == ExitCode::failed_start, test.refused);
        EXPECT_THAT(player.host().console,
                    HasSubstr(test.refused ? "Error while loading:\nDOS Error:13, Data invalid."
                                           : "Please select version:"));
    }
}

TEST(StartUp, MenusIgnoreOtherKeysAndEscLeavesWithoutFailure) {
    pc::MachineConfig config;
    config.mouse_present = false;
    Player player(ega_build(), config);
    EXPECT_THAT(player.host().console, HasSubstr("mouse driver not found"));

    player.press(Key::digit_1); // only ends the notice
    // 3 is no answer to this menu, so the question about sound must not follow.
    player.press(Key::digit_3);
    EXPECT_THAT(player.host().console, Not(HasSubstr("sound")));
    player.press(Key::digit_1);
    player.press(Key::digit_4);
    EXPECT_THAT(player.host().console, EndsWith("Adlib sound board\n\n"));
    // Leaving from a menu is the player's choice and counts as success, unlike Esc at the prompt
    // for a missing disk.
    player.press(Key::escape);
    EXPECT_EQ(player.exit_code(), ExitCode::success);
}

TEST(StartUp, OnlyTheExactPhraseMakesTheOfficersFast) {
    const std::string phrase = " are the officers of Calverly really so quick";
    // The phrase has 45 characters, so the near misses are one too many, one too few and none at
    // all. Its leading space belongs to it, since DOS passes the command tail with the blank that
    // follows the program's name.
    for (const std::string& tail : {phrase, phrase + "?", phrase.substr(0, 44), std::string()}) {
        pc::MachineConfig config;
        config.dos.command_tail = tail;
        Player player(ega_build(), config);
        EXPECT_EQ(player.world().fast_officers_flag, tail == phrase);
        EXPECT_EQ(player.host().console.find("Yes, they are.") != std::string::npos,
                  tail == phrase);
    }
}

} // namespace
} // namespace brackmoor
