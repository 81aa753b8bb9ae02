#pragma once

#include "engine/audio/audio_device.h"
#include "engine/driver/command_table.h"

namespace engine {

// "clip PATH" answers the clip's length in seconds ("ok 64.000"), or an error when there is none.
void RegisterAudioCommands(driver::CommandTable& table, AudioDevice& audio);

}  // namespace engine
