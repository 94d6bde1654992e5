// The text score of the AdLib effects. The head of assets/sound/effects.score describes it.
#pragma once

#include "base/sound_effect.h"
#include "datac/core/source_text.h"
#include "sound/sound_module.h"

#include <algorithm>
#include <array>
#include <map>

namespace brackmoor::datac {

using Instrument = std::array<u8, module_layout::instrument_register_count>;
using ModulePattern = std::array<u16, module_layout::row_count>;

struct ScoredEffect {
    SourceLine heading;
    int ticks_per_row = 1;
    bool loops = false;
    std::vector<ModulePattern> voices;
};

struct Score {
    std::vector<Instrument> instruments; ///< those that are played, as the cells number them
    std::map<Effect, ScoredEffect> effects;
};

/// Refuses a score that lacks an effect.
Score read_score(const SourceText& source);

/// The index of `item` in `items`, where it is added if it is new and there is room.
template <typename Item>
int index_in(std::vector<Item>& items, const Item& item, int room, const SourceLine& line,
             const std::string& kind) {
    const auto index = static_cast<int>(std::ranges::find(items, item) - items.begin());
    if (index == room) {
        line.fail("the module has room for only " + std::to_string(room) + " " + kind);
    }
    if (index == std::ssize(items)) {
        items.push_back(item);
    }
    return index;
}

} // namespace brackmoor::datac
