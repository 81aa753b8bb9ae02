#pragma once

#include <string>

#include "content/content_records.h"
#include "core/save_keys.h"
#include "engine/time/date_time.h"

namespace mirumoa {

class CollectionMilestones;
class GardenScene;

// One grow place of the garden, 1 or 2: the growth the popups hand over through its numbered
// keys ("GrowStart" + place and the rest), its timer, pictures and animal, and its harvest. The
// garden holds one for each place; everything that differs between them is the number.
class GrowPlace {
 public:
  GrowPlace(GardenScene& scene, CollectionMilestones& collection, int place);

  int Number() const { return place_; }

  // At set-up: finishes what a closed game left half done, repairs a damaged growth and shows
  // the stored one.
  void SetUp();
  // The frame tick's share: the time text and pictures while growing, the finish once.
  void Poll();

  void GrowStart();
  void PlantSetImage();
  void GrowFinish();
  void HarvestAnimation();
  void ChangeCharacter(const std::string& anim);
  void HideCharacter();

 private:
  key::Key Key(const key::Family& family) const;
  // Makes a stored growth readable, or empties the place; false when the place is empty.
  bool CheckStoredGrowth();
  void ClearGrowth() const;
  void StartTimer(engine::DateTime start);
  void ShowState();

  GardenScene& scene_;
  CollectionMilestones& collection_;
  const int place_;
};

// The plant a seed and animal give, also kept as the garden's last decided plant; records that
// the pair was tried. 0, with a log line, for a pair that grows nothing.
int DecideGrowPlant(GardenScene& scene, int seed, int animal);

// What a harvest of this seed pays.
int HarvestPay(const SeedSettingBase& seed);

}  // namespace mirumoa
