#pragma once

#include "engine/driver/command_table.h"
#include "engine/time/fake_clock.h"

namespace engine {

// "clock" answers the fake clock's reading; "clock YYYY-MM-DDTHH:MM:SS±HH:MM" sets it;
// "advance SECONDS" moves it (fractions and negative values allowed).
void RegisterClockCommands(driver::CommandTable& table, FakeClock& clock);

}  // namespace engine
