#include "garden/cat_trip.h"

#include <algorithm>
#include <optional>
#include <string>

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

}  // namespace

AdventureState CatTrip::CheckedAdventureState() const {
  if (std::optional<AdventureState> state = UserData::GetAdventureState()) return *state;
  // A save that never had a trip has no state; anything else unknown is damage.
  if (const std::string stored = UserData::GetString(key::kAdventerState); !stored.empty())
    engine::LogError("garden: unknown AdventerState \"" + stored + "\", the cat is at home");
  UserData::SetAdventureState(AdventureState::kWait);
  return AdventureState::kWait;
}

void CatTrip::SetUp() {
  const AdventureState state = CheckedAdventureState();
  // A state's latch is set in the same tick that moves the trip on, so a latch found set on its
  // own state is damage: the cat would wait for ever. It is cleared, and the poll leads on.
  if (state == AdventureState::kReady && UserData::GetFlag(key::kUpdateAdventerReady)) {
    engine::LogError("garden: the cat's trip was marked as leaving but never left; it leaves now");
    UserData::SetFlag(key::kUpdateAdventerReady, false);
  } else if (state == AdventureState::kGetReward &&
             UserData::GetFlag(key::kUpdateAdventerGetReward)) {
    engine::LogError(
        "garden: the cat's reward was marked as taken but the cat never came home; "
        "it is at home now");
    UserData::SetFlag(key::kUpdateAdventerGetReward, false);
  }
  if (state == AdventureState::kNow) {
    std::optional<engine::DateTime> start = UserData::GetTime(key::kAdventureStartTime);
    if (!start) {
      // With no start the time left is unknown: the trip ends at once rather than strand the cat.
      engine::LogError("garden: the cat's trip has no start time; the cat comes home");
      start = LocalNow().PlusSeconds(
          -(std::max(UserData::GetInt(key::kAdventureRecoveryUnitSeconds), 0) + 1.0));
      UserData::SetTime(key::kAdventureStartTime, *start);
    }
    scene_.adventureStartDT = *start;
    if (AdventureTimeController* timer = scene_.adventureTimeC) {
      timer->Init(*start, UserData::GetInt(key::kAdventureRecoveryUnitSeconds));
      timer->readWait = true;
    }
    scene_.SetShown("Cat", false);
    scene_.SetShown("ComeBackTime", true);
  } else if (state == AdventureState::kFinish) {
    AdventureFinishAnimation();
  } else if (state == AdventureState::kShowFinishAnimation) {
    if (scene_.catA) scene_.catA->Happy();
    // The balloon is what tells the player the cat brought something home.
    scene_.SetShown("CatFukidashi", true);
  } else if (state == AdventureState::kWait) {
    if (scene_.catA) scene_.catA->Wait();
  }
}

void CatTrip::Poll() {
  const AdventureState state = CheckedAdventureState();
  // A video asked for in a trip's last seconds pays after the trip is over; it belongs to that
  // trip alone. It waits while a video is on screen, which may be its own.
  if (state != AdventureState::kNow && !UserData::isRewardedAd &&
      UserData::GetFlag(key::kShowMovieAdventerReturn))
    UserData::SetFlag(key::kShowMovieAdventerReturn, false);
  if (state == AdventureState::kReady && !UserData::GetFlag(key::kUpdateAdventerReady)) {
    UserData::SetFlag(key::kUpdateAdventerReady, true);
    AdventureStartAnimation();
  } else if (state == AdventureState::kNow) {
    if (scene_.adventureTimeC)
      scene_.SetText(scene_.adventuerTimeTM,
                     kAdventureTimePrefix + scene_.adventureTimeC->GetRestRecoveryTimeLabel());
  } else if (state == AdventureState::kFinish && !UserData::GetFlag(key::kUpdateAdventerFinish)) {
    UserData::SetFlag(key::kUpdateAdventerFinish, true);
    AdventureFinishAnimation();
    scene_.UpCoin();
  } else if (state == AdventureState::kGetReward &&
             !UserData::GetFlag(key::kUpdateAdventerGetReward)) {
    UserData::SetFlag(key::kUpdateAdventerGetReward, true);
    UserData::SetAdventureState(AdventureState::kWait);
    scene_.SetShown("CatFukidashi", false);
  } else if (state == AdventureState::kWait && !UserData::GetFlag(key::kUpdateAdventerWait)) {
    UserData::SetFlag(key::kUpdateAdventerWait, true);
    if (scene_.catA) scene_.catA->Wait();
  }
}

void CatTrip::OnTap() {
  PopupController* popups = scene_.popupController;
  const std::optional<AdventureState> state = UserData::GetAdventureState();
  if (state == AdventureState::kWait) {
    if (popups) popups->OpenPopup(popup::kAdventureStart);
  } else if (state == AdventureState::kShowFinishAnimation) {
    if (popups) popups->OpenPopup(popup::kAdventureFinish);
    // The popup reads the decision when it sets itself up on the next frame.
    AdventureFinish();
  }
}

void CatTrip::AdventureStartAnimation() {
  if (UserData::GetFlag(key::kTutorialEnd))
    AdventureStart();
  else
    TutorialAdventureStart();
  if (scene_.catA) scene_.catA->StartWalk();
  // Shown 2 s later only if the cat is still away on this trip by then.
  scene_.Later(
      2.0f,
      [this, leg = ++leg_] {
        if (leg == leg_) ShowAdventureStartObject();
      },
      /*realTime=*/true);
}

void CatTrip::AdventureStart() {
  // A new trip starts with nothing of the last one: no hurry, no video.
  for (const key::Key& flag :
       {key::kUseCoinAdventerReturn, key::kShowMovieAdventerReturn, key::kAdFinishAdventure})
    if (UserData::GetFlag(flag)) UserData::SetFlag(flag, false);
  UserData::adFinishAdventure = false;
  const engine::DateTime now = LocalNow();
  UserData::SetTime(key::kAdventureStartTime, now);
  UserData::SetAdventureState(AdventureState::kNow);
  UserData::SetInt(key::kAdventureRecoveryUnitSeconds, FINISH_ADVENTURE_TIME);
  scene_.adventureStartDT = UserData::GetTime(key::kAdventureStartTime).value_or(now);
  if (AdventureTimeController* timer = scene_.adventureTimeC) {
    timer->Init(scene_.adventureStartDT, UserData::GetInt(key::kAdventureRecoveryUnitSeconds));
    timer->readWait = true;
  }
  // The start popup stored the seed too; a game closed before this tick knows no destination
  // any more, and must not overwrite it.
  if (UserData::stageNumber != 0)
    UserData::SetInt(key::kGetSeedNumber,
                     GetSeedNumber(UserData::stageNumber, UserData::optionNumber));
}

void CatTrip::TutorialAdventureStart() {
  scene_.SetText(scene_.adventuerTimeTM, "ネコが戻るまで\n3時間00分");
  UserData::SetInt(key::kGetSeedNumber,
                   GetSeedNumber(UserData::stageNumber, UserData::optionNumber));
  if (TutorialController* tutorial = scene_.Tutorial()) tutorial->ShowTutorial();
}

void CatTrip::ShowAdventureStartObject() {
  scene_.SetShown("ComeBackTime", true);
}

void CatTrip::AdventureFinishAnimation() {
  scene_.SetShown("ComeBackTime", false);
  if (scene_.catA) scene_.catA->FinishWalk();
  // The balloon 2 s later only if the cat has not set off again or been rewarded by then.
  scene_.Later(
      2.0f,
      [this, leg = ++leg_] {
        if (leg != leg_) return;
        const std::optional<AdventureState> state = UserData::GetAdventureState();
        if (UserData::GetFlag(key::kTutorialEnd) && state != AdventureState::kFinish &&
            state != AdventureState::kShowFinishAnimation)
          return;
        ShowAdventureFinishObject();
      },
      /*realTime=*/true);
}

void CatTrip::ShowAdventureFinishObject() {
  scene_.SetShown("CatFukidashi", true);
  UserData::SetAdventureState(AdventureState::kShowFinishAnimation);
}

int CatTrip::GetSeedNumber(int _placeNumber, int _optionNumber) {
  // A pair the start popup never offers keeps the seed last decided.
  if (int seed = TripSeed(_placeNumber, _optionNumber)) seedNumber = seed;
  return seedNumber;
}

void CatTrip::AdventureFinish() {
  // The extras are only ever raised here: the finish popup clears them when it pays out.
  if (std::optional<TripReward> fixed = FixedTripReward(UserData::GetInt(key::kGoAdventureCount))) {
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
