#pragma once

#include "engine/driver/command_table.h"
#include "engine/save/preference_store.h"

namespace engine {

// "get KEY" answers "ok int N", "ok text \"...\"" (a JSON string) or "ok absent";
// "set-int KEY N", "set-text KEY \"...\"" (a JSON string with its quotes), "delete KEY" and
// "wipe" (every key) change the store, which writes them at the end of the frame.
void RegisterSaveCommands(driver::CommandTable& table, PreferenceStore& store);

}  // namespace engine
