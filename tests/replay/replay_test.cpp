/*
 * Runs replay_main on small scripts in a temporary directory, with diarist as the program under
 * replay. A script feeds keys, mouse events and a clock time to the machine frame by frame, and
 * diarist notes what reaches it. The tests then compare the exit code and the dump, sound and
 * picture files with worked-out values. The last test gives parse_script bad lines directly.
 */
#include "replay/replay_main.h"
#include "support/temporary_directory.h"

#include <gmock/gmock.h>
#include <png.h>

#include <sstream>

namespace brackmoor::replay {
namespace {

using testing::HasSubstr;

/// Beeps, and keeps a diary of its input for a dump. Esc ends it with code 7.
int diarist(pc::Machine& machine, ReplayHost& host) {
    std::ostringstream diary;
    // The lambda reads the diary when it is called, so a dump holds what was noted up to then. It
    // refers to a local, so it may be called only while diarist runs.
    host.set_dump_source([&] { return diary.str(); });
    machine.dos().write_char('#');
    machine.speaker().set_divisor(1000);
    machine.speaker().set_gate(true);
    for (Point pointer = pc::MouseDriver::home;;) {
        machine.wait_for_retrace();
        // Motion is summed from the home position, so a click at 3,4 is noted right only if the
        // motions add up to it.
        pointer = pointer + machine.mouse().read_mouse_motion();
        if (const int buttons = machine.mouse().read_mouse_buttons().bits()) {
            diary << buttons << " at " << pointer.x << ',' << pointer.y << ';';
        }
        if (const auto key = machine.bios().take_key()) {
            if (key == escape_char) {
                return 7;
            }
            diary << *key << " in frame " << machine.retrace_count() << " at "
                  << machine.dos().time_of_day().hundredths << ';';
        }
    }
}

class ReplayTest : public testing::Test {
protected:
    std::string file(const std::string& name) const { return directory.path() / name; }

    int run(const std::string& script) const {
        directory.write("script", script);
        return run_file("script");
    }

    int run_file(const std::string& name) const {
        std::string program = "replay";
        std::string path = file(name);
        // The arguments must be writable char pointers, so both strings are non-const locals that
        // outlive the call.
        std::array arguments{program.data(), path.data()};
        return replay_main(2, arguments.data(), pc::Adapter::vga, diarist);
    }

    TemporaryDirectory directory;
};

TEST_F(ReplayTest, PlaysItsInputFrameByFrame) {
    // A key sent after 10 frames is read in frame 11, and one sent after 10 + 5 + 4 = 19 in frame
    // 20. Held on, it repeats 30 frames later, in frame 50, and its release then stops further
    // repeats.
    EXPECT_EQ(run("# a comment\n\ntime 12 34\nframes 10 # another\nkey q\nframes 0\nframes 5\n"
                  "click 3 4\nrclick 319 199\nframes 4\ndown 1\nframes 31\nup 1\nframes 60\ndump " +
                  file("diary")),
              0);
    EXPECT_EQ(directory.read("diary"), "Q in frame 11 at 34;1 at 3,4;2 at 319,199;"
                                       "1 in frame 20 at 34;1 in frame 50 at 34;");
}

TEST_F(ReplayTest, WritesTheScreenAndTheSound) {
    ASSERT_EQ(run("frames 5\nrecord " + file("a.wav") + "\nframes 3\nshot " + file("a.png")), 0);

    const std::string wav = directory.read("a.wav");
    const std::vector<u8> bytes(wav.begin(), wav.end());
    // Three frames count, not eight, as recording starts after the first five: 44 header bytes and
    // 3 * 800 samples of two bytes make 4844.
    EXPECT_EQ(bytes.size(), 44 + 3 * 800 * 2);
    EXPECT_EQ(read_word(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(read_word(bytes, 24), 48'000);
    EXPECT_EQ(read_word(bytes, 40), bytes.size() - 44);
    EXPECT_NE(read_word(bytes, 100), 0);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, file("a.png").c_str()));
    image.format = PNG_FORMAT_GRAY;
    std::vector<u8> pixels(image.width * image.height);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 640);
    EXPECT_GT(std::ranges::max(pixels), 100);
    EXPECT_EQ(pixels.back(), 0);
}

TEST_F(ReplayTest, TheExitCodeSaysWhatEndedTheRun) {
    EXPECT_EQ(run("key esc\nframes 100"), 7);
    // No frame follows the key, so the program never reads it and the script's end gives 0.
    EXPECT_EQ(run("frames 100\nkey esc"), 0);
    EXPECT_EQ(run("frames"), 2);
    EXPECT_EQ(run_file("missing"), 2);
    for (const std::string verb : {"shot ", "record ", "dump "}) {
        EXPECT_EQ(run(verb + file("missing/out") + "\nkey esc\nframes 9"), 2) << verb;
    }
}

TEST(Script, ABadLineIsRefusedByNumber) {
    for (const std::string line :
         {"jump", "frames", "frames -1", "frames 1x", "frames 99999999999", "frames 1 2", "key f11",
          "key ?", "click 320 0", "move 0 200", "time 60 0", "shot"}) {
        std::istringstream text("# first\nframes 1\n" + line);
        EXPECT_THAT([&] { parse_script(text); },
                    testing::ThrowsMessage<ScriptError>(HasSubstr("line 3: ")))
            << line;
    }
}

} // namespace
} // namespace brackmoor::replay
