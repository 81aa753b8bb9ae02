#pragma once

#include "core/save_keys.h"

namespace mirumoa {

class GardenScene;

// The cat's trip as the garden runs it. The state lives in the stored "AdventerState":
// "Wait" → (start popup) "Ready" → (garden) "Now" → (timer) "Finish" → (walk back)
// "ShowFinishAnimation" → (finish popup pays out) "GetReward" → (garden) "Wait". Each state's
// action runs once per trip, latched by its "UpdateAdventer…" flag, which the finish popup clears.
class CatTrip {
 public:
  static constexpr int FINISH_ADVENTURE_TIME = 10800;

  explicit CatTrip(GardenScene& scene) : scene_(scene) {}

  // At set-up: the cat as the stored state leaves it.
  void SetUp();
  // The frame tick's share while the tutorial is over.
  void Poll();
  // A tap on the cat the garden let through.
  void OnTap();

  void AdventureStartAnimation();
  void AdventureStart();
  void ShowAdventureStartObject();
  void AdventureFinishAnimation();
  void ShowAdventureFinishObject();
  void AdventureFinish();
  // The tutorial's staged trip: its texts and seed, and no timer.
  void TutorialAdventureStart();

  int GetSeedNumber(int _placeNumber, int _optionNumber);
  void GetSeedCount();
  void GetGoldSeed();
  void GetFertilizerSeed();

  // The stored state, an unknown one read (and stored) as "Wait".
  AdventureState CheckedAdventureState() const;

  // The seed last decided by this garden.
  int seedNumber = 0;

 private:
  GardenScene& scene_;
  // Counts the cat's walks out and home: a display scheduled for one walk is dropped once
  // another has begun.
  int leg_ = 0;
};

}  // namespace mirumoa
