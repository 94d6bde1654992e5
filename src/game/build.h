// What makes one of the programs that program. Everything else they share.
#pragma once

#include "files/data_files.h"
#include "ui/build_traits.h"
#include "video/adapter.h"
#include "video/display_driver.h"

#include <memory>
#include <string>
#include <string_view>

namespace brackmoor {

namespace pc {
class Machine;
}

struct Ui;

/// `version` is "CGA", say.
inline std::string make_title_banner(std::string_view version) {
    return "Brackmoor (" + std::string(version) +
           ") - The Computer Game V1.00\r\n"
           "A police story from the city of Calverly.\r\n\n$";
}

struct Build {
    /// Printed at start, up to its "$". All of it heads the build's saved games.
    std::string title_banner;
    FileLoadTable load_table;
    std::size_t picture_size = 0; ///< of a full-screen picture, unpacked

    pc::Adapter adapter = pc::Adapter::vga; ///< the card in the machine that it is started on
    std::unique_ptr<DisplayDriver> (*make_driver)(pc::Machine&, DataFiles&) = nullptr;
    /// It then refuses any lesser adapter, and asks which of the two it is to use.
    bool needs_ega_or_vga = false;
    CursorRestore cursor_restore = CursorRestore::through_bios;

    BuildTraits traits{};
    /// For the developers' keys: called at the end of every game tick.
    void (*after_tick)(Ui&) = nullptr;
};

} // namespace brackmoor
