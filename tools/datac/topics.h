// The topics of the game's data. Each reads its own folder of assets and adds the files it makes.
#pragma once

#include "datac/core/output.h"
#include "datac/core/sources.h"

namespace brackmoor::datac {

// city/
void compile_city(const Sources& sources, Output& output);

// pixel_art/
void compile_faces(const Sources& sources, Output& output);
void compile_interface(const Sources& sources, Output& output);
void compile_sprites(const Sources& sources, Output& output);
void compile_vehicles(const Sources& sources, Output& output);

// scenes/
void compile_scenes(const Sources& sources, Output& output);
void compile_speeches(const Sources& sources, Output& output);

// sound/
void compile_sound(const Sources& sources, Output& output);

// text/
void compile_fonts(const Sources& sources, Output& output);
void compile_languages(const Sources& sources, Output& output);
void check_names(const Sources& sources);

} // namespace brackmoor::datac
