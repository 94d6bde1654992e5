/*
 * Derives the developers' version from the EGA/VGA build by setting its after_tick hook.
 */
#include "builds/builds.h"
#include "developer/developer_keys.h"

namespace brackmoor {

Build developer_build() {
    Build build = ega_build();
    build.after_tick = dispatch_developer_keys;
    return build;
}

} // namespace brackmoor
