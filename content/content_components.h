#pragma once

namespace mirumoa {

// Lets scene files carry the tables: "SeedSetting", "AnimalSetting", "ItemSetting" and
// "PlantSetting", each on the scene object of that name.
void RegisterContentComponents();

}  // namespace mirumoa
