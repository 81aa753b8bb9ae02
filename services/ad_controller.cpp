#include "services/ad_controller.h"

#include "core/user_data.h"
#include "engine/device/ads.h"
#include "engine/device/app_events.h"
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
  LocalPushNotificationController::ScheduleReminders(showAd);
}

void AdController::Forget() {
  watchMovie = false;
  showAd = false;
  adViewId = 0;
}

}  // namespace mirumoa
