#include "garden/cat_trip.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/recovery_time.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "garden/adventure_time_controller.h"
#include "garden/cat_animation.h"
#include "garden/garden_scene.h"
#include "garden/trip_rules.h"
#include "screens/tutorial_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

constexpr const char* kAdventureTimePrefix = "ネコが戻るまで\n";

bool KnownAdventureState(std::string_view state) {
  for (std::string_view known :
       {"Wait", "Ready", "Now", "Finish", "ShowFinishAnimation", "GetReward"})
    if (state == known) return true;
  return false;
}

}  // namespace

std::string CatTrip::AdventureState() const {
  return UserData::GetString("AdventerState");
}

std::string CatTrip::CheckedAdventureState() const {
  std::string state = AdventureState();
  if (KnownAdventureState(state)) return state;
  // A save that never had a trip has no state; anything else unknown is damage.
  if (!state.empty())
    engine::LogError("garden: unknown AdventerState \"" + state + "\", the cat is at home");
  UserData::SetString("AdventerState", "Wait");
  return "Wait";
}

void CatTrip::SetUp() {
  const std::string state = CheckedAdventureState();
  if (state == "Now") {
    std::optional<engine::DateTime> start = UserData::GetTime("AdventureStartTime");
    if (!start) {
      // With no start the time left is unknown: the trip ends at once rather than strand the cat.
      engine::LogError("garden: the cat's trip has no start time; the cat comes home");
      start = LocalNow().PlusSeconds(
          -(std::max(UserData::GetInt("AdventureRecoveryUnitSeconds"), 0) + 1.0));
      UserData::SetTime("AdventureStartTime", *start);
    }
    scene_.adventureStartDT = *start;
    if (AdventureTimeController* timer = scene_.adventureTimeC) {
      timer->Init(*start, UserData::GetInt("AdventureRecoveryUnitSeconds"));
      timer->readWait = true;
    }
    scene_.SetShown("Cat", false);
    scene_.SetShown("ComeBackTime", true);
  } else if (state == "Finish") {
    AdventureFinishAnimation();
  } else if (state == "ShowFinishAnimation") {
    if (scene_.catA) scene_.catA->Happy();
    // The balloon is what tells the player the cat brought something home.
    scene_.SetShown("CatFukidashi", true);
  } else if (state == "Wait") {
    if (scene_.catA) scene_.catA->Wait();
  }
}

void CatTrip::Poll() {
  const std::string state = CheckedAdventureState();
  if (state == "Ready" && !UserData::GetFlag("UpdateAdventerReady")) {
    UserData::SetFlag("UpdateAdventerReady", true);
    AdventureStartAnimation();
  } else if (state == "Now") {
    if (scene_.adventureTimeC)
      scene_.SetText(scene_.adventuerTimeTM,
                     kAdventureTimePrefix + scene_.adventureTimeC->GetRestRecoveryTimeLabel());
  } else if (state == "Finish" && !UserData::GetFlag("UpdateAdventerFinish")) {
    UserData::SetFlag("UpdateAdventerFinish", true);
    AdventureFinishAnimation();
    scene_.UpCoin();
  } else if (state == "GetReward" && !UserData::GetFlag("UpdateAdventerGetReward")) {
    UserData::SetFlag("UpdateAdventerGetReward", true);
    UserData::SetString("AdventerState", "Wait");
    scene_.SetShown("CatFukidashi", false);
  } else if (state == "Wait" && !UserData::GetFlag("UpdateAdventerWait")) {
    UserData::SetFlag("UpdateAdventerWait", true);
    if (scene_.catA) scene_.catA->Wait();
  }
}

void CatTrip::OnTap() {
  PopupController* popups = scene_.popupController;
  const std::string state = AdventureState();
  if (state == "Wait") {
    if (popups) popups->OpenPopup(popup::kAdventureStart);
  } else if (state == "ShowFinishAnimation") {
    if (popups) popups->OpenPopup(popup::kAdventureFinish);
    // The popup reads the decision when it sets itself up on the next frame.
    AdventureFinish();
  }
}

void CatTrip::AdventureStartAnimation() {
  if (UserData::GetFlag("TutorialEnd"))
    AdventureStart();
  else
    TutorialAdventureStart();
  if (scene_.catA) scene_.catA->StartWalk();
  scene_.Later(
      2.0f, [this] { ShowAdventureStartObject(); }, /*realTime=*/true);
}

void CatTrip::AdventureStart() {
  const engine::DateTime now = LocalNow();
  UserData::SetTime("AdventureStartTime", now);
  UserData::SetString("AdventerState", "Now");
  UserData::SetInt("AdventureRecoveryUnitSeconds", FINISH_ADVENTURE_TIME);
  scene_.adventureStartDT = UserData::GetTime("AdventureStartTime").value_or(now);
  if (AdventureTimeController* timer = scene_.adventureTimeC) {
    timer->Init(scene_.adventureStartDT, UserData::GetInt("AdventureRecoveryUnitSeconds"));
    timer->readWait = true;
  }
  // The start popup stored the seed too; a game closed before this tick knows no destination
  // any more, and must not overwrite it.
  if (UserData::stageNumber != 0)
    UserData::SetInt("GetSeedNumber", GetSeedNumber(UserData::stageNumber, UserData::optionNumber));
}

void CatTrip::TutorialAdventureStart() {
  scene_.SetText(scene_.adventuerTimeTM, "ネコが戻るまで\n3時間00分");
  UserData::SetInt("GetSeedNumber", GetSeedNumber(UserData::stageNumber, UserData::optionNumber));
  if (TutorialController* tutorial = scene_.Tutorial()) tutorial->ShowTutorial();
}

void CatTrip::ShowAdventureStartObject() {
  scene_.SetShown("ComeBackTime", true);
}

void CatTrip::AdventureFinishAnimation() {
  scene_.SetShown("ComeBackTime", false);
  if (scene_.catA) scene_.catA->FinishWalk();
  scene_.Later(
      2.0f, [this] { ShowAdventureFinishObject(); }, /*realTime=*/true);
}

void CatTrip::ShowAdventureFinishObject() {
  scene_.SetShown("CatFukidashi", true);
  UserData::SetString("AdventerState", "ShowFinishAnimation");
}

int CatTrip::GetSeedNumber(int _placeNumber, int _optionNumber) {
  // A pair the start popup never offers keeps the seed last decided.
  if (int seed = TripSeed(_placeNumber, _optionNumber)) seedNumber = seed;
  return seedNumber;
}

void CatTrip::AdventureFinish() {
  // The extras are only ever raised here: the finish popup clears them when it pays out.
  if (std::optional<TripReward> fixed = FixedTripReward(UserData::GetInt("GoAdventureCount"))) {
    UserData::getSeedCount = fixed->seeds;
    if (fixed->goldSeed) UserData::getGoldSeed = true;
    if (fixed->fertilizer) UserData::getFertilizer = true;
    return;
  }
  GetSeedCount();
  GetGoldSeed();
  GetFertilizerSeed();
}

void CatTrip::GetSeedCount() {
  UserData::getSeedCount = DrawSeedCount();
}

void CatTrip::GetGoldSeed() {
  if (DrawGoldSeed()) UserData::getGoldSeed = true;
}

void CatTrip::GetFertilizerSeed() {
  if (DrawFertilizer()) UserData::getFertilizer = true;
}

}  // namespace mirumoa
