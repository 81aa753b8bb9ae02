#pragma once

#include "engine/scene/component.h"

namespace mirumoa {

// The game's advertising, on the persistent "AdController" object. It is also the one object
// that hears the app being paused and resumed, where the reminders are scheduled and withdrawn.
class AdController : public engine::Component {
 public:
  static inline bool watchMovie = false;
  static inline bool showAd = false;
  static inline int adViewId = 0;

  void ShowBottomBanner();
  void HideBottomBanner();
  void ShowRectangleBanner();
  void HideRectangleBanner();
  void ShowCompanyBanner();
  void HideCompanyBanner();
  // Shows a rewarded video. No ad network is wired yet: it answers as when no video is loaded.
  void ShowMovieAd();

  // Schedules the reminders for a pause, withdraws them on resume.
  static void OnApplicationPause(bool paused);

  static void Forget();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int pauseListener_ = 0;
};

}  // namespace mirumoa
