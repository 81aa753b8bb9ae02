/*
 * Plays the ending as one timeline of tweens and callbacks, and answers its four buttons.
 * OnActiveLayout has to keep its order: the canvas is indexed, GO takes over that index, Named
 * looks the parts up in it, and SetAnimation schedules steps that use them later. The buttons do
 * not depend on the timeline and can leave the scene or open a page while it runs.
 */
#include "screens/clear_manager.h"

#include "core/analytics_event.h"
#include "core/url.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/scene/world.h"
#include "engine/tween/keyed_animator.h"
#include "engine/tween/tween_engine.h"
#include "services/ad_controller.h"
#include "ui/sound.h"

namespace mirumoa {

ClearManager::ClearManager() {
  BindHandlers<ClearManager>({
      {"OnClickButtonTop", &ClearManager::OnClickButtonTop},
      {"OnClickButtonReview", &ClearManager::OnClickButtonReview},
      {"OnClickOtherApp", &ClearManager::OnClickOtherApp},
      {"OnClickButtonTwitter", &ClearManager::OnClickButtonTwitter},
  });
}

// Gives null for a name the index does not hold, so the results are tested before they are
// dereferenced.
engine::GameObject* ClearManager::Named(const char* name) const {
  return ObjectController::Lookup(GO, name, "ClearManager");
}

engine::Routine ClearManager::OnActiveLayout() {
  SendAnalyticsEvent("Clear");
  engine::World& world = gameObject().world();
  ObjectController::IndexCanvas("CanvasClear", "ClearManager");
  // The ending takes the shared index as it is and does not renew it.
  GO = ObjectController::ObjectGO;
  // Set before any part is looked up, so the ending counts as seen even if the scene lacks some of
  // them.
  UserData::SetFlag(key::kShowEnding, true);
  // A scene without an AdController leaves the pointer null, and the banners are then not touched.
  if (engine::GameObject* ads = world.Find("AdController"))
    adController = ads->GetComponent<AdController>();
  cat_ = Named("Cat");
  catSA = EndingSkeleton(cat_);
  signBoard_ = Named("SignBoard");
  signBoardSA = EndingSkeleton(signBoard_);
  endAnim_ = Named("EndAnim");
  endA = endAnim_ ? endAnim_->GetComponent<engine::Animator>() : nullptr;
  SetAnimation();
  UserData::showPopup = false;
  if (adController) {
    adController->HideCompanyBanner();
    adController->HideRectangleBanner();
    adController->HideBottomBanner();
  }
  co_return;
}

void ClearManager::SetAnimation() {
  // The cat carries the timeline: without it the signboard and the end animation are not scheduled
  // either.
  if (!cat_) return;
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  engine::Transform& cat = cat_->transform();
  // Builds a move of the cat without placing it; Insert decides when it runs. The accessors hold a
  // reference to the cat's transform, so the cat has to outlive the timeline.
  auto move = [&tweens, &cat](engine::Vec3 to, float seconds) {
    return tweens.To([&cat] { return cat.LocalPosition(); },
                     [&cat](engine::Vec3 p) { cat.SetLocalPosition(p); }, to, seconds);
  };
  // The positions are absolute seconds, so steps may overlap. The cat walks from 0 to 4, waits,
  // grows at 5 and waits again at 11 beside the signboard. Its surprised move runs from 16.5 to
  // 19.5, which means the end animation at 18 starts while the cat is still moving, and "happy" at
  // 20 follows once it stands still.
  tweens.Sequence()
      .InsertCallback(0, [this] { catSA.SetAnimation(0, "walk", true); })
      .Insert(0, move({-20, -140, -10}, kWalkEnd))
      .InsertCallback(kWalkEnd, [this] { catSA.SetAnimation(0, "wait", true); })
      .InsertCallback(kGrow, [this] { catSA.SetAnimation(0, "grow", false); })
      .InsertCallback(kSignBoard,
                      [this] {
                        catSA.SetAnimation(0, "wait", true);
                        // The signboard stands in the scene from the moment it grows.
                        if (signBoard_) signBoard_->SetActive(true);
                        signBoardSA.SetAnimation(1, "grow", false);
                      })
      .Insert(kSurprise, move({-130, -140, -10}, kSurpriseMoveSeconds))
      .InsertCallback(kSurprise, [this] { catSA.SetAnimation(0, "surprise", true); })
      .InsertCallback(kEndAnim,
                      [this] {
                        // The lookup may have found nothing, and the timeline still has to reach
                        // its last step.
                        if (!endAnim_) return;
                        endAnim_->SetActive(true);
                        if (endA) endA->SetTrigger("Show");
                      })
      .InsertCallback(kHappy, [this] { catSA.SetAnimation(0, "happy", true); })
      .SetOwner(gameObject().Id());
}

void ClearManager::OnClickButtonTop() {
  ChangeScene("TitleScene");
}

void ClearManager::OnClickButtonReview() {
  Sound::PlaySE("tap", 1);
  SendAnalyticsEvent("OnClickButtonReview");
  OpenURL(URL::GetStoreURL());
}

void ClearManager::OnClickOtherApp() {
  Sound::PlaySE("tap", 1);
  OpenURL(URL::OtherAppURL());
}

void ClearManager::OnClickButtonTwitter() {
  Sound::PlaySE("tap", 1);
  OpenURL(URL::GetTwitterURL());
}

}  // namespace mirumoa
