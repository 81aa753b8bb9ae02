/*
 * Finds the plant for a seed and an animal by scanning the plant table, where the first matching
 * entry wins.
 */
#include "garden/plant_outcome.h"

#include "content/plant_setting.h"

namespace mirumoa {

std::optional<int> PlantOutcome(const PlantSetting& plants, int seedId, int animalId) {
  if (animalId < 1 || animalId > kAnimalCount) return std::nullopt;
  for (const auto& [id, plant] : plants.plantSettingData()) {
    if (plant.seedId == seedId && (plant.animalId == 0 || plant.animalId == animalId)) return id;
  }
  return std::nullopt;
}

}  // namespace mirumoa
