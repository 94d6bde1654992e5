#include "builds/builds.h"
#include "files/load_tables.h"
#include "video/ega/make_driver.h"

namespace brackmoor {

Build ega_build() {
    return {
        .title_banner = "Brackmoor (EGA/VGA) - The Computer Game V1.00\r\n"
                        "A police story from the city of Calverly.\r\n\n$",
        .load_table = ega_load_table(),
        .picture_size = 32'032,
        .adapter = pc::Adapter::vga,
        .make_driver = make_ega_driver,
        .needs_ega_or_vga = true,
        .cursor_restore = CursorRestore::through_crtc,
    };
}

} // namespace brackmoor
