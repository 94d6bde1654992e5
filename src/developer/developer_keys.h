// The developers' tools, which only game-ega-dev has. Their keys work on the map screen:
//
//   C held        the flags of the cell under the pointer
//   1-0 - = Bksp  toggle its PSpc CEnt Car Bod Bit0 Bit1 Bit2 Walk DecA TCrs Drnk Junc Jexi
//   H M Y         toggle its Hide, Mask, RlX
//   Tab           save the map as calvry.map in the current directory
//   W             plot every walkable cell, until a click or Space
//
//   right button  dump the records on the cell under the pointer; Space for the next
//   I             dump those on the first pedestrian's cell
//   B             browse the pedestrians' faces and names; Space for the next, Esc to leave
//   left Shift    follow the ambulance
//   right Shift   follow the coroner's man
//   D             following on or off
//   Q, A held     move the display start up or down a line
//
//   Enter         put the first officer where the first crime's criminal is
//   G             walk the selected officer to the criminal whom he investigates
//   O             make one more officer unavailable; after the last, all are back
//   N             radio that an officer is down
//
// Above the status line stand the active crimes, the street lights' step, the SWAT team's phase and
// arrivals, and the ambulance's queue; beside the clock, the number of open windows.
#pragma once

namespace brackmoor {

struct Ui;

/// Once a tick, after the map has been drawn.
void dispatch_developer_keys(Ui& ui);

} // namespace brackmoor
