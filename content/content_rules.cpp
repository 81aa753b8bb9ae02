/*
 * Checks the four content tables against the rules that tie them together and returns a message
 * for each breach. The checks append to one shared list and go on, so a single run shows all the
 * faults they find. Some of them skip a record they cannot find, because another check has already
 * reported it.
 */
#include "content/content_rules.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace mirumoa {
namespace {

using Messages = std::vector<std::string>;

// Plants of the first seven seeds have one growing picture for stages 2 and 3.
constexpr int kLastPlantWithOneGrowingPicture = 22;
// Seeds 1 and 2 give one plant whatever animal raises them; every later seed gives one per animal.
constexpr int kFirstSeedWithAnimalPlants = 3;
// Two plants from seeds 1 and 2 and four from each of the other eighteen seeds make 2 + 18 × 4 =
// 74, the plant count.
constexpr int kAnimalsPerSeed = 4;

std::string Name(const char* kind, int id) {
  return std::string(kind) + " " + std::to_string(id);
}

const std::vector<int>& Ids(const IdList& list) {
  // Static, so that the reference returned for a null list stays valid after the call.
  static const std::vector<int> none;
  return list ? *list : none;
}

bool Lists(const IdList& list, int id) {
  const std::vector<int>& ids = Ids(list);
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Looks from both sides: first at the ids that are there, then at those that should be. With a
// count of 20, a record 21 in place of 20 gives two messages, one for 21 beyond the range and one
// for 20 missing.
template <typename Record>
void CheckIds(const char* kind, const std::map<int, Record>& records, int count, Messages& out) {
  for (const auto& [id, record] : records) {
    const std::string name = Name(kind, id);
    if (id < 1 || id > count) {
      out.push_back(name + ": beyond the ids 1 to " + std::to_string(count));
    }
    if (record.id != id) {
      out.push_back(name + ": stored under this id but its record says " +
                    std::to_string(record.id));
    }
    if (record.name.empty()) out.push_back(name + ": has no name");
    if (record.description.empty()) out.push_back(name + ": has no description");
  }
  for (int id = 1; id <= count; ++id) {
    if (records.count(id) == 0) {
      out.push_back(Name(kind, id) + ": missing (ids run from 1 to " + std::to_string(count) +
                    " without gaps)");
    }
  }
}

// A list of ids, strictly ascending, each naming a record of the other table.
template <typename Record>
void CheckIdList(const std::string& owner, const char* field, const IdList& list,
                 const char* otherKind, const std::map<int, Record>& others, Messages& out) {
  if (!list) {
    out.push_back(owner + ": has no " + field + " list");
    return;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const int id = (*list)[i];
    // Comparing with <= also catches a repeated id: in 1, 2, 2 the second 2 is reported.
    if (i > 0 && id <= (*list)[i - 1]) {
      out.push_back(owner + ": " + field + " are not in ascending order at " + std::to_string(id));
    }
    if (others.count(id) == 0) {
      out.push_back(owner + ": names " + Name(otherKind, id) + ", which does not exist");
    }
  }
}

void CheckSeedsAndAnimals(const std::map<int, SeedSettingBase>& seeds,
                          const std::map<int, AnimalSettingBase>& animals, Messages& out) {
  for (const auto& [id, seed] : seeds) {
    const std::string name = Name("seed", id);
    CheckIdList(name, "animals", seed.animals, "animal", animals, out);
    if (id < kFirstSeedWithAnimalPlants) {
      for (const auto& entry : animals) {
        if (!Lists(seed.animals, entry.first)) {
          out.push_back(name + ": must list every animal but lacks " + Name("animal", entry.first));
        }
      }
    } else if (Ids(seed.animals).size() != kAnimalsPerSeed) {
      out.push_back(name + ": lists " + std::to_string(Ids(seed.animals).size()) +
                    " animals; every seed from 3 on has four");
    }
    // The link must hold both ways. This loop starts from the seeds and the one below from the
    // animals, as neither sees an entry that only the other side has. An id without a record is
    // passed over, since `CheckIdList` has reported it.
    for (const int animalId : Ids(seed.animals)) {
      const auto animal = animals.find(animalId);
      if (animal != animals.end() && !Lists(animal->second.seeds, id)) {
        out.push_back(name + ": names " + Name("animal", animalId) + ", which does not name it");
      }
    }
  }
  static const std::set<std::string> kConditions = {"Adventure", "Item", "Plant"};
  for (const auto& [id, animal] : animals) {
    const std::string name = Name("animal", id);
    CheckIdList(name, "seeds", animal.seeds, "seed", seeds, out);
    for (const int seedId : Ids(animal.seeds)) {
      const auto seed = seeds.find(seedId);
      if (seed != seeds.end() && !Lists(seed->second.animals, id)) {
        out.push_back(name + ": names " + Name("seed", seedId) + ", which does not name it");
      }
    }
    if (kConditions.count(animal.openingCondition) == 0) {
      out.push_back(name + ": unknown openingCondition \"" + animal.openingCondition + "\"");
    }
  }
}

void CheckItems(const std::map<int, ItemSettingBase>& items, Messages& out) {
  static const std::set<std::string> kTypes = {"fertilizer", "stage",      "option",
                                               "openStage",  "openOption", "time"};
  // Filled while the maps are checked and read in the second loop, once all maps have been seen.
  std::map<int, std::vector<int>> mapsOfFood;
  for (const auto& [id, item] : items) {
    const std::string name = Name("item", id);
    if (kTypes.count(item.type) == 0) out.push_back(name + ": unknown type \"" + item.type + "\"");
    const std::vector<int>& foods = Ids(item.optionItem);
    // Type "stage" is a map, the one kind that may fill `optionItem`; other types are done here.
    if (item.type != "stage") {
      if (!foods.empty()) out.push_back(name + ": only a map names foods in optionItem");
      continue;
    }
    if (foods.size() != 2) {
      out.push_back(name + ": a map's optionItem names two food items, this one names " +
                    std::to_string(foods.size()));
    }
    for (const int foodId : foods) {
      const auto food = items.find(foodId);
      if (food == items.end() || food->second.type != "option") {
        out.push_back(name + ": optionItem names " + Name("item", foodId) +
                      ", which is not a food item");
      } else {
        mapsOfFood[foodId].push_back(id);
      }
    }
  }
  for (const auto& [id, item] : items) {
    if (item.type != "option") continue;
    // The brackets add an empty entry for a food that no map names, so it is reported with a count
    // of 0. A map that names one food twice counts twice.
    const std::vector<int>& maps = mapsOfFood[id];
    if (maps.size() != 1) {
      out.push_back(Name("item", id) + ": a food belongs to one map, this one to " +
                    std::to_string(maps.size()));
    }
  }
}

// "2_5", "3_12": a stage digit, an underscore and a picture number.
bool IsPicture(const std::string& image, char stage) {
  // The size test comes first: it keeps the two index reads within the text and refuses "2_",
  // whose empty rest `all_of` would accept.
  return image.size() > 2 && image[0] == stage && image[1] == '_' &&
         std::all_of(image.begin() + 2, image.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckPlantPictures(int id, const PlantSettingBase& plant, Messages& out) {
  const std::string name = Name("plant", id);
  if (plant.name != std::to_string(id)) out.push_back(name + ": its name must be its id");
  if (!plant.useImage) {
    out.push_back(name + ": has no useImage");
    return;
  }
  const auto& images = *plant.useImage;
  const auto expect = [&](int stage, bool sound, const std::string& rule) {
    if (!sound) {
      out.push_back(name + ": useImage " + std::to_string(stage) + " \"" + images[stage] + "\" " +
                    rule);
    }
  };
  expect(0, images[0].empty(), "must be empty");
  expect(1, images[1] == "1_1", "must be the sprout 1_1");
  expect(2, IsPicture(images[2], '2'), "must be a 2_ picture");
  // Plant 22 is the last of seed 7: 2 plants from seeds 1 and 2, then 5 seeds of 4. It repeats its
  // stage 2 picture, while plant 23 needs a 3_ picture.
  if (id <= kLastPlantWithOneGrowingPicture) {
    expect(3, images[3] == images[2], "must repeat useImage 2");
  } else {
    expect(3, IsPicture(images[3], '3'), "must be a 3_ picture");
  }
  expect(4, images[4] == "4_" + std::to_string(id), "must be 4_ followed by the plant id");
}

// Works out which seed and animal each plant number stands for and compares the plant's own record
// with that. From seed 3 on, a plant's number follows from its seed and the animal's place in the
// seed's list, so changing that list changes what the plants must say.
void CheckPlantOrigins(const std::map<int, SeedSettingBase>& seeds,
                       const std::map<int, PlantSettingBase>& plants, Messages& out) {
  const auto expect = [&](int plantId, int seedId, int animalId) {
    const auto plant = plants.find(plantId);
    if (plant == plants.end()) return;  // reported as missing
    if (plant->second.seedId != seedId || plant->second.animalId != animalId) {
      out.push_back(Name("plant", plantId) + ": must come from " + Name("seed", seedId) +
                    " and animal " + std::to_string(animalId) + ", but has seed " +
                    std::to_string(plant->second.seedId) + " and animal " +
                    std::to_string(plant->second.animalId));
    }
  };
  for (int seedId = 1; seedId < kFirstSeedWithAnimalPlants; ++seedId) expect(seedId, seedId, 0);
  for (const auto& [seedId, seed] : seeds) {
    if (seedId < kFirstSeedWithAnimalPlants) continue;
    const std::vector<int>& animals = Ids(seed.animals);
    // Seed 3 starts at plant 3, seed 4 at 7 and seed 20 at 3 + 4 × 17 = 71, which ends at plant
    // 74.
    const int firstPlant = kFirstSeedWithAnimalPlants + kAnimalsPerSeed * (seedId - 3);
    // A fifth animal would run into the next seed's plants, so it is left out here;
    // `CheckSeedsAndAnimals` reports the wrong length.
    for (std::size_t i = 0; i < animals.size() && i < kAnimalsPerSeed; ++i) {
      expect(firstPlant + static_cast<int>(i), seedId, animals[i]);
    }
  }
}

}  // namespace

// An empty result means that no rule was broken. The order of the calls is the order of the
// messages.
std::vector<std::string> ValidateContent(const SeedSetting& seeds, const AnimalSetting& animals,
                                         const ItemSetting& items, const PlantSetting& plants) {
  Messages out;
  CheckIds("seed", seeds.seedSettingData(), kSeedCount, out);
  CheckIds("animal", animals.animalSettingDeta(), kAnimalCount, out);
  CheckIds("item", items.itemSettingDeta(), kItemCount, out);
  CheckIds("plant", plants.plantSettingData(), kPlantCount, out);
  CheckSeedsAndAnimals(seeds.seedSettingData(), animals.animalSettingDeta(), out);
  CheckItems(items.itemSettingDeta(), out);
  for (const auto& [id, plant] : plants.plantSettingData()) CheckPlantPictures(id, plant, out);
  CheckPlantOrigins(seeds.seedSettingData(), plants.plantSettingData(), out);
  return out;
}

// Checks the tables the game is built with; the messages are text of their own, so they outlast
// these temporary tables.
std::vector<std::string> ValidateContent() {
  return ValidateContent(SeedSetting(), AnimalSetting(), ItemSetting(), PlantSetting());
}

}  // namespace mirumoa
