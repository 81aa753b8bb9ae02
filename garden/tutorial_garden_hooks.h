#pragma once

namespace mirumoa {

class CatTrip;
class CollectionMilestones;
class GardenScene;

// What the tutorial asks of the garden. Its growth and trip are staged: they show what the real
// ones would and store only what the tutorial keeps (the trip's seed, the harvest's coins and
// plant). The tutorial raises one-shot flags; the garden's tick runs them here.
class TutorialGardenHooks {
 public:
  TutorialGardenHooks(GardenScene& scene, CatTrip& trip, CollectionMilestones& collection)
      : scene_(scene), trip_(trip), collection_(collection) {}

  // The frame tick's share while the tutorial runs: every raised request, in a fixed order.
  void TutorialRequests();

  void TutorialGrowStart();
  void TutorialGetSeedAfter();
  void TutorialGrowFinish();
  void TutorialHarvestAnimation();
  void ShowTutorialStep34();

 private:
  GardenScene& scene_;
  CatTrip& trip_;
  CollectionMilestones& collection_;
};

}  // namespace mirumoa
