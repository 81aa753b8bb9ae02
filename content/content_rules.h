#pragma once

#include <string>
#include <vector>

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"

namespace mirumoa {

// The rules that tie the four tables together: ids from 1 without gaps, seeds and animals naming
// each other, each seed's plants in the order of its animals, plant picture names, and maps
// naming their two foods. One message per broken rule, naming the record ("seed 5: …"); empty
// when the tables are sound.
std::vector<std::string> ValidateContent(const SeedSetting& seeds, const AnimalSetting& animals,
                                         const ItemSetting& items, const PlantSetting& plants);

// The same for the game's own tables; run at start-up, where any message is a fault of the build.
std::vector<std::string> ValidateContent();

}  // namespace mirumoa
