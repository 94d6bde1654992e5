/*
 * The members build on each other in declared order: the windows take references to the font and
 * grid.
 */
#include "ui/ui.h"

#include "files/data_files.h"
#include "pc/machine.h"

namespace brackmoor {

Ui::Ui(const UiServices& services)
    : UiServices(services), font(files.area(DataFile::prop_font)), grid(driver),
      windows(driver, font, grid), pointer(driver, machine.mouse(), keyboard, world) {}

} // namespace brackmoor
