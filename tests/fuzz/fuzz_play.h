// What the fuzz targets share: reading an input, and playing the real game as it says.
#pragma once

#include "game/game.h"
#include "pc/machine.h"
#include "saves/saved_game.h"
#include "support/fake_host.h"
#include "support/temporary_directory.h"

namespace brackmoor {

/// An input that has run out gives zeros.
class FuzzInput {
public:
    explicit FuzzInput(Bytes bytes) : bytes_(bytes) {}

    bool empty() const { return bytes_.empty(); }
    u8 byte();
    /// Takes as many bytes as `count` needs.
    int below(std::size_t count);

    template <typename Choices>
    const auto& one_of(const Choices& choices) {
        return choices[below(choices.size())];
    }

private:
    Bytes bytes_;
};

/// A program that is started once and then serves one input after another, since starting it takes
/// longer than trying an input does.
class FuzzedGame {
public:
    explicit FuzzedGame(const Build& build, DisplayVersion version = DisplayVersion::vga);

    /// Puts back all that the input before may have changed, and chooses a game in progress.
    void start_afresh(FuzzInput& input);

    /// Lets the bare rules run, then goes to one of the screens and clicks, types and waits to the
    /// end of the input. Throws if the game then cannot be left, or saved and loaded again.
    void play_on(FuzzInput& input);

    const Build& build() const { return build_; }
    const TemporaryDirectory& directory() const { return directory_; }
    const DataFiles& good_files() const { return good_files_; }
    DataFiles& files() { return game_.files(); }
    Ui& ui() { return game_.ui(); }

private:
    void run_to_the_credits(DisplayVersion version);

    Build build_;
    TemporaryDirectory directory_;
    FakeHost host_;
    pc::Machine machine_;
    Game game_;
    DataFiles good_files_;
};

} // namespace brackmoor
