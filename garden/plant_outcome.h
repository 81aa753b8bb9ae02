#pragma once

#include <optional>

namespace mirumoa {

class PlantSetting;

// The plant a seed grows when this animal raises it: the plant table's own pairs, where a plant
// without an animal (the first two seeds) comes from any animal. No plant for a pair the table
// does not hold.
std::optional<int> PlantOutcome(const PlantSetting& plants, int seedId, int animalId);

}  // namespace mirumoa
