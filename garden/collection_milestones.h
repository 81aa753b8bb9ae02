#pragma once

namespace mirumoa {

class GardenScene;

// What the garden does as the collection grows: a newly found plant is counted, some counts
// unlock an animal, others ask for a review, and the last plant opens the ending overlay.
class CollectionMilestones {
 public:
  explicit CollectionMilestones(GardenScene& scene) : scene_(scene) {}

  // Marks the plant found; true when it was not found before (and is now counted).
  bool RecordFound(int plant) const;
  // A harvest's share: the find, and the popups and the ending it schedules.
  void PlantHarvested(int plant);

  // At set-up: the ending overlay of a collection completed before the game was closed.
  void ResumeEnding();
  void ShowOpenAnimalPopup() const;
  void ShowReviewPopup() const;
  void StartEnding();
  void ShowEnding() const;

 private:
  GardenScene& scene_;
  bool endingStarted_ = false;
};

}  // namespace mirumoa
