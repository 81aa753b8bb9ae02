#include "garden/game_manager.h"

#include "core/user_data.h"

namespace mirumoa {

void GameManager::DefaultValue() {
  if (UserData::GetFlag("DefaultValue")) return;
  UserData::SetInt("Coin", DEFAULT_COIN);
  UserData::SetFlag("OpenSeed1", true);
  UserData::SetInt("SeedCount1", 100000);
  UserData::SetFlag("OpenAnimal1", true);
  UserData::SetString("AdventerState", "Wait");
  // Last, so an interrupted first run writes the defaults again.
  UserData::SetFlag("DefaultValue", true);
}

}  // namespace mirumoa
