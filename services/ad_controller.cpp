#include "services/ad_controller.h"

#include "core/game_config.h"
#include "core/user_data.h"
#include "engine/device/app_events.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/local_push_notification_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

// The pending shared-state flag of each follow-up that has one.
bool* PendingFlag(MovieAction action) {
  switch (action) {
    case MovieAction::kGrow1:
      return &UserData::showAdGrow1;
    case MovieAction::kGrow2:
      return &UserData::showAdGrow2;
    case MovieAction::kAdventure:
      return &UserData::adFinishAdventure;
    case MovieAction::kNone:
    case MovieAction::kBird:
    case MovieAction::kShop:
      break;
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

void AdController::Awake() {
  pauseListener_ = engine::AppEvents::AddPauseListener(&AdController::OnApplicationPause);
  SetUpCompanyAds();
  if (auto* ads = engine::Device().ads) ads->Initialize(GameConfig::Ads().appId, nullptr);
  SetUpBanners();
  CreateAndLoadRewardedAd();
}

void AdController::OnDestroy() {
  // Both listeners were registered at set-up by this object and must go with it.
  engine::AppEvents::RemovePauseListener(pauseListener_);
  if (auto* spots = engine::Device().spotAds) spots->SetObserver("", nullptr);
}

void AdController::SetUpCompanyAds() {
  engine::SpotAdService* spots = engine::Device().spotAds;
  if (!spots) return;
  const AdIdentifiers& ids = GameConfig::Ads();
  spots->RegisterSpot(ids.publisherId, ids.mediaId, ids.bannerSpotId);
  spots->StartSpot(ids.bannerSpotId);
  adViewId = spots->ShowBannerSpot(ids.bannerSpotId, /*adjustSize=*/true);
  // Created hidden; adViewId is the handle with which the show and hide calls find it again.
  spots->SetBannerViewVisible(adViewId, false);
  spots->RegisterSpot(ids.publisherId, ids.mediaId, ids.fullScreenSpotId);
  // Set before StartSpot so a report that comes at once is not missed. The handler shows the ad,
  // so it appears as soon as it is ready.
  spots->SetObserver(gameObject().Name(), &AdController::OnSpotReady);
  spots->StartSpot(ids.fullScreenSpotId);
}

void AdController::SetUpBanners() {
  const AdIdentifiers& ids = GameConfig::Ads();
  bannerView = LoadBanner(ids.bottomBanner, engine::BannerSize::kAdaptiveAnchored, request);
  rectangleBannerView =
      LoadBanner(ids.rectangleBanner, engine::BannerSize::kMediumRectangle, requestRectangle);
}

std::unique_ptr<engine::BannerView> AdController::LoadBanner(const std::string& adUnitId,
                                                             engine::BannerSize size,
                                                             engine::AdRequest& kept) {
  engine::AdService* ads = engine::Device().ads;
  if (!ads) return nullptr;
  // The callbacks capture this, so the banner must not outlive the controller; its owner is the
  // member the caller assigns.
  std::unique_ptr<engine::BannerView> banner =
      ads->CreateBanner(adUnitId, size, engine::AdPosition::kBottom,
                        {.loaded = [this] { HandleAdLoaded(); },
                         .failedToLoad = [this](const std::string& e) { HandleAdFailedToLoad(e); },
                         .opened = [this] { HandleAdOpened(); },
                         .closed = [this] { HandleAdClosed(); },
                         .leavingApplication = [this] { HandleAdLeavingApplication(); }});
  kept = engine::AdRequest{};
  banner->LoadAd(kept);
  banner->Hide();
  return banner;
}

// Replaces the ad held so far. A rewarded ad is requested at start, when a video opens and when a
// request finds none loaded.
void AdController::CreateAndLoadRewardedAd() {
  engine::AdService* ads = engine::Device().ads;
  if (!ads) return;
  rewardedAd = ads->CreateRewardedAd(
      GameConfig::Ads().rewardedVideo,
      {.loaded = [this] { HandleRewardedAdLoaded(); },
       .failedToLoad = [this](const std::string& e) { HandleRewardedAdFailedToLoad(e); },
       .opening = [this] { HandleRewardedAdOpening(); },
       .failedToShow = [this](const std::string& e) { HandleRewardedAdFailedToShow(e); },
       .earnedReward = [this](const engine::Reward& r) { HandleUserEarnedReward(r); },
       .closed = [this] { HandleRewardedAdClosed(); }});
  rewardedAd->LoadAd(engine::AdRequest{});
}

// ---------------------------------------------------------------------------------------------
// Banners and the second network

void AdController::ShowBottomBanner() {
  if (!bannerView) return;
  bannerView->Hide();
  bannerView->Show();
}

void AdController::HideBottomBanner() {
  if (bannerView) bannerView->Hide();
}

void AdController::ShowRectangleBanner() {
  if (!rectangleBannerView) return;
  rectangleBannerView->Hide();
  rectangleBannerView->Show();
}

void AdController::HideRectangleBanner() {
  if (rectangleBannerView) rectangleBannerView->Hide();
}

void AdController::ShowCompanyBanner() {
  if (auto* spots = engine::Device().spotAds) spots->SetBannerViewVisible(adViewId, true);
}

void AdController::HideCompanyBanner() {
  if (auto* spots = engine::Device().spotAds) spots->SetBannerViewVisible(adViewId, false);
}

void AdController::ShowCompanyAd() {
  OnSpotReady(GameConfig::Ads().fullScreenSpotId);
}

void AdController::OnSpotReady(const std::string& spotId) {
  // Reports for other spots, such as the banner's, are ignored.
  if (spotId != GameConfig::Ads().fullScreenSpotId) return;
  if (auto* spots = engine::Device().spotAds) spots->ShowFullScreenSpot(spotId);
}

void AdController::ShowInterstitial() {}

// ---------------------------------------------------------------------------------------------
// Rewarded videos

void AdController::ShowMovieAdFor(MovieAction action) {
  UserData::movieFinishAction = action;
  if (bool* pending = PendingFlag(action)) *pending = true;
  ShowMovieAd();
}

void AdController::ShowMovieAd() {
  // OnApplicationPause hands this on to the reminders, so it is set before the video can cover the
  // app.
  showAd = true;
  // Only this request's reward may be recorded: a flag left by an earlier request would take
  // its place (the reward goes to the first pending flag).
  bool* own = PendingFlag(UserData::movieFinishAction);
  for (bool* pending :
       {&UserData::adFinishAdventure, &UserData::showAdGrow1, &UserData::showAdGrow2})
    if (pending != own) *pending = false;
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();
    return;
  }
  // Nothing to show. Without a new load every later request would find nothing too.
  engine::Log("ads: no rewarded video is loaded");
  // Clears showAd and the pending flag, so no follow-up waits for a reward that cannot come.
  EndWithoutReward();
  UserData::noMovie = true;
  CreateAndLoadRewardedAd();
}

void AdController::HandleRewardedAdOpening() {
  Sound::StopAllSE();
  Sound::StopBGM(0.5f);
  UserData::isRewardedAd = true;
  // Forgets an earlier video's reward, so closing this one early is seen as giving up.
  rewarded_ = false;
  // The video on screen reports on by itself; the next request needs one ready.
  CreateAndLoadRewardedAd();
}

void AdController::HandleRewardedAdFailedToShow(const std::string& error) {
  engine::Log("ads: the rewarded video failed to show: " + error);
  UserData::noMovie = true;
  EndWithoutReward();
}

void AdController::HandleUserEarnedReward(const engine::Reward&) {
  rewarded_ = true;
  watchMovie = true;
  // The reward and the follow-up it is owed are saved together, at once: a game killed before the
  // video closes finds the follow-up at its next start, and its timer applies it. The timers hold
  // it back while the video is on screen.
  auto record = [](key::Key earned, key::Key followUp) {
    UserData::SetFlag(earned, true);
    UserData::SetFlag(followUp, true);
  };
  // A popup's follow-up (the fertilizer of "bird" and "shop") is owed until that popup pays it.
  const MovieAction action = UserData::movieFinishAction;
  if (action == MovieAction::kBird || action == MovieAction::kShop)
    UserData::SetString(key::kMovieFinishAction, MovieActionText(action));
  if (UserData::adFinishAdventure)
    record(key::kAdFinishAdventure, key::kShowMovieAdventerReturn);
  else if (UserData::showAdGrow1)
    record(key::kShowAdGrow(1), key::kShowMovieGrowShortened(1));
  else if (UserData::showAdGrow2)
    record(key::kShowAdGrow(2), key::kShowMovieGrowShortened(2));
}

// Relies on the reward being reported before the close. After a reward, showAd and the pending
// flag stay set.
void AdController::HandleRewardedAdClosed() {
  Sound::PlayBGM("game", 1);
  UserData::isRewardedAd = false;
  // A pause during the video may have scheduled reminders; they are removed once it is over.
  LocalPushNotificationController::AllClear();
  // Given up before its end: nothing follows.
  if (!rewarded_) EndWithoutReward();
  rewarded_ = false;
}

void AdController::EndWithoutReward() {
  showAd = false;
  // movieFinishAction still names the request, so its own flag is the one cleared.
  if (bool* pending = PendingFlag(UserData::movieFinishAction)) *pending = false;
}

void AdController::Update() {
  // The notice waits until the popup that asked for the video has handed the screen back.
  if (UserData::noMovie && !UserData::showPopup) ShowNoMovieNotice();
}

void AdController::ShowNoMovieNotice() {
  // Cleared before the host is looked for, so a scene without one logs once and not on every
  // frame.
  UserData::noMovie = false;
  engine::GameObject* host = gameObject().world().Find("Popup");
  PopupController* popups = host ? host->GetComponent<PopupController>() : nullptr;
  if (!popups) {
    engine::Log("ads: no popup host to say that no video could be shown");
    return;
  }
  popups->OpenPopup(popup::kNoMovie);
}

// ---------------------------------------------------------------------------------------------
// Pause and resume

void AdController::OnApplicationPause(bool paused) {
  // Coming back removes the reminders that going away scheduled.
  if (!paused) {
    LocalPushNotificationController::AllClear();
    return;
  }
  LocalPushNotificationController::ScheduleReminders(showAd);
}

void AdController::Forget() {
  watchMovie = false;
  // OnApplicationPause is registered without an instance, so showAd outlives a controller and has
  // to be reset by hand.
  showAd = false;
  adViewId = 0;
}

}  // namespace mirumoa
