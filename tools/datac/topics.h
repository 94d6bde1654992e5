// The topics of the game's data. Each reads its own folder of assets and adds the files it makes.
#pragma once

#include "datac/output.h"
#include "datac/sources.h"

namespace brackmoor::datac {

// Fonts and texts
void compile_fonts(const Sources& sources, Output& output);
void compile_languages(const Sources& sources, Output& output);
void check_names(const Sources& sources);

// The city
void compile_city(const Sources& sources, Output& output);

// Sprites and the interface
void compile_vehicles(const Sources& sources, Output& output);
void compile_sprites(const Sources& sources, Output& output);
void compile_interface(const Sources& sources, Output& output);

// People
void compile_faces(const Sources& sources, Output& output);
void compile_speeches(const Sources& sources, Output& output);

// Full-screen pictures
void compile_scenes(const Sources& sources, Output& output);

// Sound
void compile_sound(const Sources& sources, Output& output);

} // namespace brackmoor::datac
