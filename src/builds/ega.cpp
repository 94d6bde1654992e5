/*
 * Describes the EGA/VGA version as a Build, which also serves as the base of the developers'
 * version. It names no traits and so runs on their defaults.
 */
#include "builds/builds.h"
#include "files/load_tables.h"
#include "video/common/planar_images.h"
#include "video/ega/make_driver.h"

namespace brackmoor {

Build ega_build() {
    return {
        .title_banner = make_title_banner("EGA/VGA"),
        .load_table = ega_load_table(),
        .picture_size = PlanarPicture::size,
        .adapter = pc::Adapter::vga,
        .make_driver = make_ega_driver,
        .needs_ega_or_vga = true,
        .cursor_restore = CursorRestore::through_crtc,
    };
}

} // namespace brackmoor
