/*
 * Describes the Tandy version as a Build. It shares the planar picture size with EGA/VGA but has
 * its own load table, adapter and driver.
 */
#include "builds/builds.h"
#include "files/load_tables.h"
#include "video/common/planar_images.h"
#include "video/tandy/make_driver.h"

namespace brackmoor {

// Traits left out here, the colours among them, keep their defaults.
Build tandy_build() {
    return {
        .title_banner = make_title_banner("TGA"),
        .load_table = tandy_load_table(),
        .picture_size = PlanarPicture::size,
        .adapter = pc::Adapter::tandy,
        .make_driver = make_tandy_driver,
        .traits{
            .intro_timer_ticks = 288,
            .scroll_keys{Key::up, Key::right, Key::down, Key::left},
            .roll_call_can_be_skipped = false,
            .has_swat_picture = false,
            .clicks_before_a_shot = true,
        },
    };
}

} // namespace brackmoor
