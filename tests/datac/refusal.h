// For the tables of bad sources: what the compiler says to each.
#pragma once

#include "datac/core/source_text.h"

#include <string>

namespace brackmoor::datac {

/// The message that `compile` throws, or "accepted".
template <typename Compile>
std::string refusal_of(Compile compile) {
    try {
        compile();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "accepted";
}

/// A good source spoilt by one edit, and the start of the message that must refuse it.
struct Spoilt {
    std::string from;
    std::string to;
    std::string message;

    SourceText applied_to(SourceText source) const {
        source.contents.replace(source.contents.find(from), from.size(), to);
        return source;
    }
};

} // namespace brackmoor::datac
