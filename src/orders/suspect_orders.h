// The orders that deal with people in the street.
#pragma once

namespace brackmoor {

struct Ui;

/// Shows the faces of those on each clicked cell, one to a click.
void order_identify_person(Ui& ui);
/// The officer challenges the clicked person and, unless he runs or shoots, walks up and holds him.
void order_approach_suspect(Ui& ui);

// These three are for the person whom he holds.
void order_take_description(Ui& ui);
void order_warn(Ui& ui);
void order_arrest(Ui& ui);

/// A shot for each click; or, for the leader of a SWAT team in position, the signal to go in.
void order_open_fire(Ui& ui);

} // namespace brackmoor
