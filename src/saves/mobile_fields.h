// The saved fields of a mobile, and what each block of the mobile table may hold in them.
#pragma once

#include "saves/archive.h"
#include "world/mobile.h"

namespace brackmoor {

void list_fields(Archive& archive, FaceWord& face);
void list_fields(Archive& archive, NameWord& name);
void list_fields(Archive& archive, Mobile& mobile, MobileId id);

} // namespace brackmoor
