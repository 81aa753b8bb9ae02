#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace mirumoa {

inline constexpr int kSeedCount = 20;
inline constexpr int kAnimalCount = 18;
inline constexpr int kItemCount = 22;
inline constexpr int kPlantCount = 74;

// Lists are shared between a table's record and every copy handed out, so they are read-only.
using IdList = std::shared_ptr<const std::vector<int>>;
// Picture name suffixes of a plant, one per growth stage 0-4.
using PlantImages = std::shared_ptr<const std::array<std::string, 5>>;

inline IdList MakeIdList(std::vector<int> ids) {
  return std::make_shared<const std::vector<int>>(std::move(ids));
}

struct SeedSettingBase {
  int id = 0;
  std::string name;
  std::string description;
  int growTime = 0;  // seconds, before fertilizer or shortening
  int hourlyPrice = 0;
  IdList animals = MakeIdList({});
};

struct AnimalSettingBase {
  int id = 0;
  std::string name;
  std::string skeletonName;
  std::string description;
  std::string openingCondition;  // "Adventure", "Item" or "Plant"
  IdList seeds = MakeIdList({});
};

struct ItemSettingBase {
  int id = 0;
  std::string name;
  std::string description;
  int price = 0;
  std::string type;
  IdList optionItem = MakeIdList({});  // a map's two foods; empty for every other item
};

struct PlantSettingBase {
  int id = 0;
  std::string name;
  std::string description;
  int animalId = 0;  // 0: any animal raises it
  int seedId = 0;
  PlantImages useImage = std::make_shared<const std::array<std::string, 5>>();
};

}  // namespace mirumoa
