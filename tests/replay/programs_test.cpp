// The real replay programs, on the scripts of tests/replays.
#include "support/temporary_directory.h"

#include <gmock/gmock.h>

#include <set>

namespace brackmoor {
namespace {

using namespace testing;

/// What the program prints goes to console.txt. Returns its wait status, which is 0 for success.
int run_replay(const std::string& build, const std::string& script, const TemporaryDirectory& in) {
    // The program runs inside the temporary directory, so the files that it writes under relative
    // names stay apart from those of other runs. The quotes keep paths with spaces whole.
    const std::string command = "cd '" + in.path().string() +
                                "' && '" BRACKMOOR_DATA_DIR "/replay-" + build +
                                "' '" BRACKMOOR_REPLAYS_DIR "/" + script + "' >console.txt";
    return std::system(command.c_str());
}

// Equal contents collapse into one entry of the set, so the result matches the number of names
// only if no two files are alike.
std::size_t count_different(const TemporaryDirectory& in, const std::vector<std::string>& names) {
    std::set<std::string> contents;
    for (const std::string& name : names) {
        contents.insert(in.read(name));
    }
    return contents.size();
}

// The parameter is the last part of the program's name: "ega" runs replay-ega.
class ReplayProgram : public TestWithParam<std::string> {};

TEST_P(ReplayProgram, PlaysTwoGamesAndLeavesTheSameWayEveryTime) {
    const TemporaryDirectory run;
    ASSERT_EQ(run_replay(GetParam(), "two_games.txt", run), 0);
    EXPECT_THAT(run.read("console.txt"), StartsWith("Brackmoor"));
    EXPECT_THAT(run.list(), Not(Contains("never.txt")));

    const std::vector<std::string> screens{"language.png", "difficulty.png", "zones.png",
                                           "map.png",      "officers.png",   "ending.png",
                                           "title.png",    "second_map.png"};
    EXPECT_EQ(count_different(run, screens), screens.size());
    // Any tick from 3000 to 3099 will do, as the builds need not end on the same one.
    EXPECT_THAT(run.read("first_end.txt"), ContainsRegex("^tick 30[0-9][0-9] "));
    EXPECT_THAT(run.read("first_end.txt"), ContainsRegex("\n311 [0-9]+ [0-9]+ 5\n"))
        << "in his car";
    EXPECT_THAT(run.read("second_start.txt"), ContainsRegex("\n311 42 71 1\n")) << "at the door";
    constexpr std::size_t wav_header_size = 44;
    // The header is skipped because it is not all zeros even in a silent file. A file with no
    // samples fails as well, since the search then finds nothing.
    EXPECT_NE(run.read("sound.wav").find_first_not_of('\0', wav_header_size), std::string::npos);

    const TemporaryDirectory again;
    ASSERT_EQ(run_replay(GetParam(), "two_games.txt", again), 0);
    // The lists must agree before the contents are compared, so every name read below exists in
    // both directories.
    ASSERT_EQ(again.list(), run.list());
    for (const std::string& name : run.list()) {
        // Comparing inside EXPECT_TRUE keeps whole pictures and sound files out of the failure
        // message, which gives just the name.
        EXPECT_TRUE(again.read(name) == run.read(name)) << name;
    }
}

TEST_P(ReplayProgram, TakesACrimeFromTheRadioToTheSentence) {
    const TemporaryDirectory run;
    ASSERT_EQ(run_replay(GetParam(), "crime_to_sentence.txt", run), 0);
    EXPECT_THAT(run.read("accused.txt"), ContainsRegex("\n6 42 7. 1\n")) << "at the precinct";
    // The dots leave single digits open, so only the tens of the position count: slot 6 is now far
    // from the precinct.
    EXPECT_THAT(run.read("sentenced.txt"), ContainsRegex("\n6 5. 2. .\n")) << "a newcomer";

    // Ten per cent for the crime, and ten more for the conviction.
    EXPECT_THAT(run.read("accused.txt"), HasSubstr(" rating 33440\n"));
    // The rise from 33440 is 13100, which is twenty per cent at 655 for each.
    EXPECT_THAT(run.read("sentenced.txt"), HasSubstr(" rating 46540\n"));
}

// The third argument names each test after its build, so a failure shows which one broke.
INSTANTIATE_TEST_SUITE_P(Builds, ReplayProgram, Values("ega", "tga", "cga"),
                         [](const auto& test) { return test.param; });

TEST(ReplayPrograms, TheFirstLookShowsADifferentScreenInEveryPicture) {
    const TemporaryDirectory run;
    ASSERT_EQ(run_replay("ega", "first_look.txt", run), 0);
    EXPECT_THAT(run.list(), Contains("status.png"));
    // The list takes in every file of the run, console.txt too, and all of them must differ.
    EXPECT_EQ(count_different(run, run.list()), run.list().size());
}

} // namespace
} // namespace brackmoor
