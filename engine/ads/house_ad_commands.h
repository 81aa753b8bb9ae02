#pragma once

#include "engine/ads/house_ads.h"
#include "engine/driver/command_table.h"

namespace engine {

// "ad next reward|no-fill|fail|close" chooses what the next rewarded video does; "ads" answers
// what the house networks show now, as JSON:
// {"bottom":b,"rectangle":b,"company":b,"video":b,"fullscreen":N}.
void RegisterHouseAdCommands(driver::CommandTable& table, HouseAds& ads);

}  // namespace engine
