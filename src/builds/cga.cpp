/*
 * Describes the CGA version as a Build: its load table, picture size, adapter, driver factory and
 * the traits in which it differs. The generic game reads these values instead of asking which
 * version it is.
 */
#include "builds/builds.h"
#include "files/load_tables.h"
#include "pc/video/banked_card.h"
#include "video/cga/make_driver.h"

namespace brackmoor {

// Brings in the colour names used by the traits below, such as cyan and magenta.
Build cga_build() {
    using namespace cga_colours;
    // A trait that is not named here keeps its default, so a new trait needs an entry only where
    // CGA departs from that default.
    return {
        .title_banner = make_title_banner("CGA"),
        .load_table = cga_load_table(),
        .picture_size = pc::BankedLayout<pc::cga_bits_per_pixel>::memory_size,
        .adapter = pc::Adapter::cga,
        .make_driver = make_cga_driver,
        .traits{
            .menu_colours{white, black},
            .title_colours{cyan, black},
            .speech_colours{black, white},
            .jury_colours{white, black},
            // The sixteen-colour numbers of these two would come out as cyan on white.
            .report_colours{black, white},
            .zone_caption_colours{black, white},
            .zone_inks{.unpatrolled = white, .selected_rookie = magenta, .other_rookie = black},
            .intro_timer_ticks = 288,
            .sergeant_mouth_place = cga_sergeant_mouth.top_left(),
            .scroll_keys{Key::up, Key::right, Key::down, Key::left},
            .has_swat_picture = false,
            .clicks_before_a_shot = true,
            .has_street_lights = false,
            .has_map_fault_box = false,
        },
    };
}

} // namespace brackmoor
