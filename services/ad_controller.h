#pragma once

#include <memory>
#include <string>

#include "core/save_keys.h"
#include "engine/device/ads.h"
#include "engine/scene/component.h"

namespace mirumoa {

// The game's advertising, on the persistent "AdController" object: the banners of the two
// networks and the rewarded videos. It is also the one object that hears the app being paused
// and resumed, where the reminders are scheduled and withdrawn.
//
// A rewarded video, from request to reward:
//   1. A popup sets UserData::movieFinishAction and that request's pending flag (showAdGrow1,
//      showAdGrow2 or adFinishAdventure; "bird" and "shop" have none), then calls ShowMovieAd
//      (ShowMovieAdFor does both), and closes itself.
//   2. The network's reports only set flags: isRewardedAd while the video is on screen;
//      watchMovie, the saved reward flag ("ShowAdGrow1", "ShowAdGrow2", "AdFinishAdventure") and
//      with it the saved follow-up its timer applies ("ShowMovieGrowShortened1",
//      "ShowMovieGrowShortened2", "ShowMovieAdventerReturn") when the reward is earned. The timers
//      apply it once the video has closed, also in a game started again after a kill.
//   3. The garden's or the shop's frame tick sees watchMovie, waits until the video has closed,
//      runs the follow-up of movieFinishAction that is a popup, and clears showAd and watchMovie.
// A request that ends without a reward (no video to be had, one that fails to show, one closed
// before its end) clears showAd and its pending flag at once, so the reminders and the next
// request are not held up by it; when no video could be shown, "Popup_NoMovie" says so.
class AdController : public engine::Component {
 public:
  // A reward has been earned and its follow-up has not run yet.
  static inline bool watchMovie = false;
  // A video has been asked for and its follow-up has not run yet.
  static inline bool showAd = false;
  // The second network's banner view.
  static inline int adViewId = 0;

  std::unique_ptr<engine::RewardedAd> rewardedAd;
  std::unique_ptr<engine::BannerView> bannerView;
  engine::AdRequest request;
  std::unique_ptr<engine::BannerView> rectangleBannerView;
  engine::AdRequest requestRectangle;

  void ShowBottomBanner();
  void HideBottomBanner();
  void ShowRectangleBanner();
  void HideRectangleBanner();
  void ShowCompanyBanner();
  void HideCompanyBanner();
  void ShowCompanyAd();
  void ShowMovieAd();
  // Step 1 of the protocol for the follow-up `action`: sets movieFinishAction and the action's
  // pending flag, then ShowMovieAd.
  void ShowMovieAdFor(MovieAction action);
  void ShowInterstitial();

  // The second network's spot-ready notification: the full-screen spot is shown when it is
  // ready; any other spot is ignored.
  static void OnSpotReady(const std::string& spotId);

  // Banner reports: nothing to do for any of them.
  void HandleAdLoaded() {}
  void HandleAdFailedToLoad(const std::string&) {}
  void HandleAdOpened() {}
  void HandleAdClosed() {}
  void HandleAdLeavingApplication() {}
  // Rewarded-video reports.
  void HandleRewardedAdLoaded() {}
  void HandleRewardedAdFailedToLoad(const std::string&) {}
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& error);
  void HandleUserEarnedReward(const engine::Reward& reward);
  void HandleRewardedAdClosed();

  // Schedules the reminders for a pause, withdraws them on resume.
  static void OnApplicationPause(bool paused);

  static void Forget();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUpCompanyAds();
  void SetUpBanners();
  std::unique_ptr<engine::BannerView> LoadBanner(const std::string& adUnitId,
                                                 engine::BannerSize size, engine::AdRequest& kept);
  void CreateAndLoadRewardedAd();
  // The request ended without a reward.
  static void EndWithoutReward();
  void ShowNoMovieNotice();

  int pauseListener_ = 0;
  // The video on screen has earned its reward.
  bool rewarded_ = false;
};

}  // namespace mirumoa
