/*
 * Moves between the garden's three screens by changing the shared screen number and sliding one
 * wrapper to match. PlaceWrapper sets the position directly, while the two move methods first
 * check the tutorial, popups and running animations, then change the number and call MoveScreen.
 * The tutorial hears of its step after the move has begun.
 */
#include "garden/garden_scroll.h"

#include <array>

#include "core/user_data.h"
#include "engine/scene/world.h"
#include "garden/garden_scene.h"
#include "screens/tutorial_controller.h"

namespace mirumoa {
namespace {

constexpr float kScrollSeconds = 0.5f;

}  // namespace

void GardenScroll::PlaceWrapper() const {
  if (engine::Transform* wrapper = scene_.moveTF) {
    // Anchored x values, each 360 more than the local x MoveScreen slides to: screen 3 is -1080
    // here and -720 * 2 = -1440 there. Change both together.
    static constexpr std::array<float, 3> kWrapperX = {360, -360, -1080};
    if (UserData::screenNumber >= 1 && UserData::screenNumber <= 3)
      wrapper->SetAnchoredPosition({kWrapperX[UserData::screenNumber - 1], -640});
  }
}

void GardenScroll::RightMoveScreen() const {
  const bool tutorialEnd = UserData::GetFlag(key::kTutorialEnd);
  if (!tutorialEnd && UserData::tutorialStep != 29) return;
  const bool open20 = UserData::GetFlag(key::kOpenItem(20));
  // Applies during the tutorial too: step 29 cannot pass screen 2 without item 20.
  if (UserData::screenNumber == 2 && !open20) return;
  if (UserData::isAnimation || UserData::showPopup) return;
  if (UserData::screenNumber < 3) {
    ++UserData::screenNumber;
    if (open20 && UserData::screenNumber == 3) HideNewPlaceArrow();
  }
  // Also reached on screen 3, where the number stays the same and the slide targets the position
  // that screen already has.
  MoveScreen();
  if (UserData::tutorialStep == 29)
    if (TutorialController* tutorial = scene_.Tutorial()) tutorial->OnClickStep29();
}

void GardenScroll::LeftMoveScreen() const {
  if (!UserData::GetFlag(key::kTutorialEnd) && UserData::tutorialStep != 11) return;
  if (UserData::isAnimation || UserData::showPopup) return;
  if (UserData::screenNumber > 1) --UserData::screenNumber;
  MoveScreen();
  if (UserData::tutorialStep == 11)
    if (TutorialController* tutorial = scene_.Tutorial()) tutorial->OnClickStep11();
}

void GardenScroll::MoveScreen() const {
  scene_.movePosition = moveDistance * static_cast<float>(UserData::screenNumber - 1);
  if (engine::Transform* tf = scene_.moveTF) {
    engine::tween::TweenEngine& tweens = tf->gameObject().world().Tweens();
    tweens
        .To([tf] { return tf->LocalPosition(); }, [tf](engine::Vec3 v) { tf->SetLocalPosition(v); },
            engine::Vec3{scene_.movePosition, 0, 0}, kScrollSeconds)
        .SetOwner(tf->gameObject().Id());
  }
  ShowPlaceNumber();
}

void GardenScroll::ShowPlaceNumber() const {
  if (!UserData::GetFlag(key::kOpenItem(20))) return;
  if (UserData::screenNumber == 1) {
    scene_.SetShown("PlaceNumber", false);
  } else if (UserData::screenNumber == 2 || UserData::screenNumber == 3) {
    scene_.SetShown("PlaceNumber", true);
    scene_.SetText(scene_.placeNumberTM, UserData::screenNumber == 2 ? "育成場1" : "育成場2");
  }
}

void GardenScroll::ShowNewPlaceArrow() const {
  if (!UserData::GetFlag(key::kHideNewPlaceArrow) && UserData::GetFlag(key::kOpenItem(20)))
    scene_.SetShown("Arrow", true);
}

void GardenScroll::HideNewPlaceArrow() const {
  // The saved flag is what lasts: ShowNewPlaceArrow reads it when deciding whether to show the
  // arrow again.
  UserData::SetFlag(key::kHideNewPlaceArrow, true);
  scene_.SetShown("Arrow", false);
}

}  // namespace mirumoa
