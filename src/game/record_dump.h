// A mobile's record in hexadecimal, for fault boxes and developers.
#pragma once

namespace brackmoor {

class DisplayDriver;
struct Mobile;

/// A column of 21 words at the right of the screen.
void dump_record_words(DisplayDriver& driver, const Mobile& mobile);

} // namespace brackmoor
