/*
 * Follows the bird through a whole garden, from a new game to its flight away after the reward.
 * The stored time and interval are written before OpenGarden, because Awake reads them there, and
 * Frames then lets the wait and the flights run. Opening the garden a second time stands for a
 * restart. The reward popup is tested with both of its sources, the bird and the shop, as they pay
 * differently.
 */
#include "popups/grow/bird_controller.h"

#include <gtest/gtest.h>

#include "engine/device/log.h"
#include "garden/garden_test_support.h"
#include "shop/get_fertilizer_controller.h"
#include "tests/support/logged_errors.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

class BirdTest : public GardenTest {
 protected:
  BirdController& Bird() { return *world_.Find("BirdController")->GetComponent<BirdController>(); }
  // Searched with FindAll because the bird is inactive while it is away.
  engine::GameObject& BirdObject() { return *world_.FindAll("Bird").front(); }
  std::string OpenName() const {
    for (const auto& child : world_.Find("Popup")->Children())
      if (!child->IsDestroyed()) return child->Name();
    return "";
  }
};

TEST_F(BirdTest, ANewGameNeverShowsTheBird) {
  OpenGarden();
  // A whole day is six intervals of 14400 seconds. Even so nothing comes, as no bird time was ever
  // stored and the wait never began.
  devices_.clock.Advance(86400);
  Frames(10);
  EXPECT_FALSE(BirdObject().ActiveSelf());
  EXPECT_FALSE(Bird().readWait);
}

TEST_F(BirdTest, ItFliesInToItsPerchTakesATapOnlyThereAndFliesOutAfterTheReward) {
  UserData::SetTime(key::kBirdDT, devices_.clock.Now());
  UserData::SetInt(key::kBirdInterval, 1);
  OpenGarden();
  // These frames must outlast the wait of one second but end within the flight of 3.3 seconds. The
  // 200 frames further down must cover the rest of it.
  Frames(70);
  EXPECT_TRUE(BirdObject().ActiveSelf());
  EXPECT_EQ(Bird().Animation(), "fly");
  Bird().OnClickBird();
  EXPECT_EQ(OpenName(), "") << "no tap during the flight";
  Frames(200);
  EXPECT_EQ(Bird().Animation(), "wait");
  EXPECT_EQ(BirdObject().transform().LocalPosition(), (engine::Vec3{275, 360, -20}));
  EXPECT_EQ(BirdObject().transform().LocalEulerAngles(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(UserData::GetFlag(key::kShowBird));

  // A restart while it perches: perched again, no flight.
  OpenGarden();
  // Checked without another call to Frames: Awake itself puts the bird on its perch because
  // kShowBird is stored.
  EXPECT_EQ(Bird().Animation(), "wait");
  EXPECT_EQ(BirdObject().transform().LocalPosition(), (engine::Vec3{275, 360, -20}));
  Bird().OnClickBird();
  EXPECT_EQ(OpenName(), "Popup_GetFertilizer(Clone)");

  // The video's reward arrives; its popup pays and sends the bird off for four hours.
  UserData::movieFinishAction = MovieAction::kBird;
  garden_->popupController->OpenPopup(popup::kGetFertilizerAfter);
  Frames(2);
  world_.Find("Popup_GetFertilizerAfter(Clone)")
      ->GetComponent<GetFertilizerAfterController>()
      ->OnClickButtonOk();
  EXPECT_EQ(UserData::GetInt(key::kFertilizerCount), 1);
  EXPECT_EQ(UserData::GetInt(key::kSeedCount(2)), 1);
  EXPECT_TRUE(UserData::GetFlag(key::kOpenSeed(2)));
  EXPECT_FALSE(UserData::GetFlag(key::kShowBird));
  EXPECT_EQ(Bird().recoveryUnitSeconds, BirdController::BIRD_INTERVAL_SECONDS);
  // Long enough for the whole flight out of 3.5 seconds, since the bird is hidden and turned to
  // face in only when it ends.
  Frames(250);
  EXPECT_FALSE(BirdObject().ActiveSelf());
  EXPECT_EQ(BirdObject().transform().LocalPosition(), (engine::Vec3{-500, 360, -20}));
  EXPECT_EQ(BirdObject().transform().LocalEulerAngles(), (engine::Vec3{0, 180, 0}));
}

TEST_F(BirdTest, TheShopsRewardIsOneFertilizer) {
  OpenGarden();
  UserData::movieFinishAction = MovieAction::kShop;
  garden_->popupController->OpenPopup(popup::kGetFertilizerAfter);
  Frames(2);
  engine::GameObject* popup = world_.Find("Popup_GetFertilizerAfter(Clone)");
  // The shop pays no gold seed, so that picture is hidden and the fertilizer alone takes the
  // middle, at 0.
  EXPECT_FALSE(popup->Find("Frame/Rewards/SeedGold")->ActiveSelf());
  EXPECT_EQ(popup->Find("Frame/Rewards/Fertilizer")->transform().LocalPosition(),
            (engine::Vec3{0, 0, 0}));
  popup->GetComponent<GetFertilizerAfterController>()->OnClickButtonOk();
  EXPECT_EQ(UserData::GetInt(key::kFertilizerCount), 1);
  EXPECT_EQ(UserData::GetInt(key::kSeedCount(2)), 0);
  EXPECT_TRUE(UserData::GetFlag(key::kOpenItem(1)));
}

TEST_F(BirdTest, ABirdTimeThatIsNotATimeLeavesTheBirdAway) {
  ExpectLoggedError("BirdDT is not a time; the bird stays away");
  // The text is not empty, so it counts as a damaged time and not as a missing one.
  UserData::SetString(key::kBirdDT, "soon");
  // Takes away the lines logged so far, so that the search below sees only what opening the garden
  // has logged.
  engine::TakeLogLines();
  OpenGarden();
  EXPECT_FALSE(Bird().readWait);
  bool logged = false;
  for (const std::string& line : engine::TakeLogLines())
    logged |= line.find("BirdDT") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace mirumoa
