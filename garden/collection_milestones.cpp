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
  const std::string openKey = NumberedKey("OpenPlant", plant);
  if (UserData::GetFlag(openKey)) return false;
  UserData::SetFlag(openKey, true);
  UserData::SetInt("PlantKindCount", UserData::GetInt("PlantKindCount") + 1);
  return true;
}

void CollectionMilestones::PlantHarvested(int plant) {
  if (RecordFound(plant)) {
    scene_.Later(0.6f, [this] { ShowOpenAnimalPopup(); });
    ShowOpenAnimalPopup();
    scene_.Later(1.2f, [this] { ShowReviewPopup(); });
  }
  if (UserData::GetInt("PlantKindCount") == kPlantCount && !UserData::GetFlag("ShowEnding"))
    scene_.Later(1.0f, [this] { StartEnding(); });
}

void CollectionMilestones::ShowOpenAnimalPopup() const {
  const int count = UserData::GetInt("PlantKindCount");
  for (auto [atCount, animal] : kAnimalUnlocks) {
    if (count != atCount) continue;
    UserData::openAnimalNumber = animal;
    if (scene_.popupController) scene_.popupController->OpenPopup(popup::kOpenAnimal);
  }
}

void CollectionMilestones::ShowReviewPopup() const {
  engine::Log("レビュー");
  if (UserData::GetFlag("NotShowReview")) return;
  const int count = UserData::GetInt("PlantKindCount");
  if ((count == 7 || count == 12 || count == 21) && scene_.popupController)
    scene_.popupController->OpenPopup(popup::kReviewFirst);
}

void CollectionMilestones::StartEnding() const {
  scene_.SetShown("AllPlantAnimation", true);
  UserData::showPopup = true;
}

void CollectionMilestones::ShowEnding() const {
  if (UserData::showPopup) return;
  LayoutController::ChangeScene("ClearScene");
}

}  // namespace mirumoa
