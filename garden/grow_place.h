#pragma once

#include <initializer_list>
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

  // What the place holds, as its keys say and as the garden shows it.
  enum class Phase { kUnknown, kEmpty, kGrowing, kGrown };

  // At set-up: finishes what a closed game left half done, repairs a damaged growth and shows
  // the stored one.
  void SetUp();
  // The frame tick's share: the time text and pictures while growing, the finish once, and the
  // place shown again whenever its keys moved under what the garden shows.
  void Poll();
  Phase StoredPhase() const;
  Phase ShownPhase() const { return shown_; }

  void GrowStart();
  void PlantSetImage();
  void GrowFinish();
  void HarvestAnimation();
  void ChangeCharacter(const std::string& anim);
  void HideCharacter();

 private:
  key::Key Key(const key::Family& family) const;
  // Shows the stored growth, after repairing it, or the empty place.
  void Show();
  // Makes the stored plant, seed and animal agree, or empties the place; false when empty.
  bool CheckStoredPlant();
  // Also makes the stage and flags of a growing or grown place readable.
  bool CheckStoredGrowth();
  // Keys of a growth left on a place that holds no plant: damage, the place is freed.
  void FreeStrayGrowthKeys();
  void ClearGrowth() const;
  // Clears those of the flags that are set: a key never written stays absent.
  void ClearFlags(std::initializer_list<key::Family> families) const;
  // A follow-up asked for this growth that can no longer apply to it.
  void DropStaleFollowUp() const;
  void StartTimer(engine::DateTime start);
  void ShowState();

  GardenScene& scene_;
  CollectionMilestones& collection_;
  const int place_;
  Phase shown_ = Phase::kUnknown;
};

// The plant a seed and animal give, also kept as the garden's last decided plant; records that
// the pair was tried. 0, with a log line, for a pair that grows nothing.
int DecideGrowPlant(GardenScene& scene, int seed, int animal);

// What a harvest of this seed pays.
int HarvestPay(const SeedSettingBase& seed);

}  // namespace mirumoa
