/*
 * Counts newly found plants in the stored data and lets that count decide which popups and which
 * ending follow. A harvest enters through PlantHarvested, which records the find first, because
 * the steps after it read the count back from UserData. Set-up enters through ResumeEnding, and
 * both ways meet in StartEnding.
 */
#include "garden/collection_milestones.h"

#include <array>
#include <utility>

#include "content/content_records.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "garden/garden_scene.h"
#include "ui/layout_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

// The counts of plants found that unlock an animal, and the animal each unlocks.
constexpr std::array<std::pair<int, int>, 5> kAnimalUnlocks = {
    {{5, 14}, {10, 15}, {15, 16}, {30, 17}, {50, 18}}};

}  // namespace

bool CollectionMilestones::RecordFound(int plant) const {
  const key::Key openKey = key::kOpenPlant(plant);
  // The plant's own flag keeps a repeated harvest from raising the count.
  if (UserData::GetFlag(openKey)) return false;
  UserData::SetFlag(openKey, true);
  UserData::SetInt(key::kPlantKindCount, UserData::GetInt(key::kPlantKindCount) + 1);
  return true;
}

void CollectionMilestones::PlantHarvested(int plant) {
  if (RecordFound(plant)) {
    // This second request reads the count again 0.6 s after the immediate one below, so it names
    // the same animal unless the count has changed.
    scene_.Later(0.6f, [this] { ShowOpenAnimalPopup(); });
    ShowOpenAnimalPopup();
    scene_.Later(1.2f, [this] { ShowReviewPopup(); });
  }
  // Stands outside the check for a new find, so harvesting a known plant with a full collection
  // also asks for an ending not yet shown.
  if (UserData::GetInt(key::kPlantKindCount) == kPlantCount && !UserData::GetFlag(key::kShowEnding))
    scene_.Later(1.0f, [this] { StartEnding(); });
}

void CollectionMilestones::ResumeEnding() {
  // A game closed between the last plant's harvest and its overlay still owes the ending.
  if (UserData::GetFlag(key::kTutorialEnd) &&
      UserData::GetInt(key::kPlantKindCount) >= kPlantCount && !UserData::GetFlag(key::kShowEnding))
    scene_.Later(1.0f, [this] { StartEnding(); });
}

void CollectionMilestones::ShowOpenAnimalPopup() const {
  const int count = UserData::GetInt(key::kPlantKindCount);
  for (auto [atCount, animal] : kAnimalUnlocks) {
    // Only an exact match unlocks: the tenth find gives animal 15, the eleventh nothing.
    if (count != atCount) continue;
    UserData::openAnimalNumber = animal;
    if (scene_.popupController) scene_.popupController->OpenPopup(popup::kOpenAnimal);
  }
}

void CollectionMilestones::ShowReviewPopup() const {
  engine::Log("レビュー");
  if (UserData::GetFlag(key::kNotShowReview)) return;
  const int count = UserData::GetInt(key::kPlantKindCount);
  if ((count == 7 || count == 12 || count == 21) && scene_.popupController)
    scene_.popupController->OpenPopup(popup::kReviewFirst);
}

void CollectionMilestones::StartEnding() {
  // Once a garden: a harvest and the set-up may both have asked for it.
  if (endingStarted_) return;
  endingStarted_ = true;
  scene_.SetShown("AllPlantAnimation", true);
  // Closes the garden to taps, and holds ShowEnding back until the flag is cleared.
  UserData::showPopup = true;
}

void CollectionMilestones::ShowEnding() const {
  if (UserData::showPopup) return;
  LayoutController::ChangeScene("ClearScene");
}

}  // namespace mirumoa
