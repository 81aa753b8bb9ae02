#pragma once

#include "engine/device/links.h"
#include "engine/driver/command_table.h"

namespace engine {

// "links" answers the links opened so far as a JSON array of texts.
void RegisterLinkCommands(driver::CommandTable& table, const RecordingLinkOpener& links);

}  // namespace engine
