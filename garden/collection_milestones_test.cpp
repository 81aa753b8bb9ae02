/*
 * Checks what a harvest sets off at certain counts of found plants: the ending overlay at the last
 * one and an animal popup at some before it. Each case stores the count just below the mark,
 * harvests once and lets frames pass for the delayed steps.
 */
#include "garden/collection_milestones.h"

#include <gtest/gtest.h>

#include "core/user_data.h"
#include "garden/game_manager.h"
#include "garden/garden_test_support.h"
#include "screens/ending_animation.h"
#include "ui/popup_names.h"
#include "ui/popup_test_support.h"

namespace mirumoa {
namespace {

TEST_F(GardenTest, The74thNewPlantOpensTheEndingOverlay) {
  // One short of the full 74, so this harvest completes the collection.
  UserData::SetInt(key::kPlantKindCount, 73);
  StoreGrowth(1, 20, 18, 74, 900, 2000);
  UserData::SetInt(key::kPlantStep(1), 4);
  UserData::SetFlag(key::kGrowFinish(1), true);
  OpenGarden();
  HarvestByPopup(1);
  Frames(1);
  EXPECT_FALSE(Shown("AllPlantAnimation"));
  // The overlay is due 1 s after the harvest, which is 60 frames, so it is still hidden after the
  // first.
  Frames(61);
  EXPECT_TRUE(Shown("AllPlantAnimation"));
  EXPECT_TRUE(UserData::showPopup) << "the garden is closed while the overlay plays";
  // With showPopup set this call must do nothing, so the scene stays the same.
  garden_->ShowEnding();
  Frames(1);
  EXPECT_EQ(world_.ActiveScene(), "GameScene");
  Frames(static_cast<int>(EndingAnimation::kSeconds * 60) + 1);
  EXPECT_FALSE(UserData::showPopup);
}

class MilestoneTest : public testing::PopupSceneTest {};

// The harvest that finds the fifth, tenth, fifteenth, thirtieth and fiftieth plant unlocks an
// animal; a plant found before counts for nothing.
TEST_F(MilestoneTest, SomeCountsOfPlantsFoundUnlockAnAnimal) {
  UserData::SetFlag(key::kTutorialEnd, true);
  OpenGarden();
  GameManager& garden = *world_.Find("GameManager")->GetComponent<GameManager>();
  struct {
    // For example, 4 becomes 5 and unlocks 14, but with the plant already found it stays 4 and
    // unlocks nothing.
    int countBefore;
    bool alreadyFound;
    int animal;  // 0: none unlocked
  } const cases[] = {{3, false, 0},   {4, false, 14},  {4, true, 0},    {9, false, 15},
                     {14, false, 16}, {29, false, 17}, {49, false, 18}, {50, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.countBefore);
    UserData::SetInt(key::kPlantKindCount, c.countBefore);
    UserData::SetFlag(key::kOpenPlant(9), c.alreadyFound);
    UserData::openAnimalNumber = 0;
    UserData::SetInt(key::kUseSeedNumber(1), 4);
    UserData::SetInt(key::kUseAnimalNumber(1), 5);
    UserData::SetInt(key::kGrowPlantNumber(1), 9);
    garden.HarvestAnimation(1);
    Frames(1);
    EXPECT_EQ(UserData::GetInt(key::kPlantKindCount), c.countBefore + (c.alreadyFound ? 0 : 1));
    EXPECT_EQ(UserData::openAnimalNumber, c.animal);
    EXPECT_EQ(OpenPopup(), c.animal ? popup::kOpenAnimal : "none");
    host_->HidePopup();
    // 1.5 s covers the popups due 0.6 s and 1.2 s after the harvest. Hiding again afterwards keeps
    // a late one out of the next row.
    Frames(90);
    host_->HidePopup();
    Frames(1);
  }
}

}  // namespace
}  // namespace mirumoa
