#include "services/ad_controller.h"

#include "core/user_data.h"
#include "engine/device/ads.h"
#include "engine/device/app_events.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "services/local_push_notification_controller.h"

namespace mirumoa {
namespace {

void Show(engine::AdPlacement placement) {
  if (auto* ads = engine::Device().ads) ads->Show(placement);
}

void Hide(engine::AdPlacement placement) {
  if (auto* ads = engine::Device().ads) ads->Hide(placement);
}

void ScheduleGrowReminder(int place, int badge) {
  const std::string p = std::to_string(place);
  if (UserData::GetInt("GrowPlantNumber" + p) == 0 || UserData::GetInt("PlantStep" + p) == 4)
    return;
  LocalPushNotificationController::AddSchedule("育成場" + p, "植物が完成しました", badge,
                                               UserData::GetInt("GrowRemainingTime" + p),
                                               "mirumoa");
}

}  // namespace

void AdController::ShowBottomBanner() {
  Hide(engine::AdPlacement::kBottomBanner);
  Show(engine::AdPlacement::kBottomBanner);
}
void AdController::HideBottomBanner() {
  Hide(engine::AdPlacement::kBottomBanner);
}
void AdController::ShowRectangleBanner() {
  Hide(engine::AdPlacement::kRectangle);
  Show(engine::AdPlacement::kRectangle);
}
void AdController::HideRectangleBanner() {
  Hide(engine::AdPlacement::kRectangle);
}
void AdController::ShowCompanyBanner() {
  Show(engine::AdPlacement::kSecondBanner);
}
void AdController::HideCompanyBanner() {
  Hide(engine::AdPlacement::kSecondBanner);
}
void AdController::ShowMovieAd() {
  engine::Log("ads: no rewarded video is loaded");
}

void AdController::Awake() {
  pauseListener_ = engine::AppEvents::AddPauseListener(&AdController::OnApplicationPause);
}

void AdController::OnDestroy() {
  engine::AppEvents::RemovePauseListener(pauseListener_);
}

void AdController::OnApplicationPause(bool paused) {
  if (!paused) {
    LocalPushNotificationController::AllClear();
    return;
  }
  if (UserData::GetFlag("IsPush") || showAd) return;
  LocalPushNotificationController::AllClear();
  if (UserData::GetString("AdventerState") == "Now")
    LocalPushNotificationController::AddSchedule("冒険", "冒険から帰ってきました", 1,
                                                 UserData::GetInt("AdventureTime"), "mirumoa");
  ScheduleGrowReminder(1, 2);
  ScheduleGrowReminder(2, 3);
}

void AdController::Forget() {
  watchMovie = false;
  showAd = false;
  adViewId = 0;
}

}  // namespace mirumoa
