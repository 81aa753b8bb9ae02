#pragma once

#include "engine/driver/command_table.h"

namespace mirumoa {

// "record KIND ID" (KIND seed, animal, item or plant) answers the record as one line of JSON with
// its own field names, for checking content from outside the game.
void RegisterContentCommands(engine::driver::CommandTable& commands);

}  // namespace mirumoa
