#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/ads.h"
#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;
class HouseAdLayer;

// Our own ad networks for the desktop: they never touch the network. Every ad they serve is a
// house ad drawn by the game's own layer template ("Prefabs/Ads/HouseAds"), above everything
// else on screen:
//   "AdBottomBanner", "AdRectangle", "AdCompanyBanner"  the banners, each shown while one of
//                                                        its kind is shown
//   "AdVideo"            a rewarded video, full screen; "AdVideoClose" closes it at any time,
//                        "AdVideoProgress" fills over the clip, the children of "AdVideoClip"
//                        are its pictures, crossfaded in turn, "AdVideoRewarded" shows once the
//                        reward is earned
//   "AdFullScreen"       the second network's full-screen card; "AdFullScreenClose" closes it
// Reports reach the handlers on the layer's next frame, as a real network's would.
//
// A video loads in one frame. What the next video does is chosen beforehand (tests, the
// driver's "ad next"): it plays kVideoSeconds and earns its reward at the end (kReward), never
// earns one (kClose), fails to show (kFail), or there is no video to be had (kNoFill: the
// loaded videos are gone, and the next load fills again).
class HouseAds : public AdService, public SpotAdService {
 public:
  static constexpr double kVideoSeconds = 5;
  static constexpr const char* kLayerTemplate = "Prefabs/Ads/HouseAds";

  enum class NextVideo { kReward, kNoFill, kFail, kClose };

  HouseAds() = default;
  ~HouseAds() override;
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  // AdService
  void Initialize(const std::string& appId, std::function<void(bool ok)> done) override;
  std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                           AdPosition position, BannerHandlers handlers) override;
  std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId,
                                               RewardedAdHandlers handlers) override;

  // SpotAdService
  void RegisterSpot(const std::string& publisherId, const std::string& mediaId,
                    const std::string& spotId) override;
  void StartSpot(const std::string& spotId) override;
  int ShowBannerSpot(const std::string& spotId, bool adjustSize) override;
  void SetBannerViewVisible(int viewId, bool visible) override;
  void ShowFullScreenSpot(const std::string& spotId) override;
  void SetObserver(const std::string& objectName,
                   std::function<void(const std::string& spotId)> spotReady) override;

  void SetNextVideo(NextVideo next);

  // What is on screen now, and the full-screen ads shown so far.
  struct Showing {
    bool bottom = false, rectangle = false, company = false, video = false, fullScreen = false;
    int fullScreenShown = 0;
  };
  Showing OnScreen() const;
  // How far the video on screen has played, 0 to 1; nothing when none is on screen.
  std::optional<double> VideoProgress() const;
  bool VideoRewarded() const { return video_ && video_->rewarded; }

  // The player's taps on the layer.
  void CloseVideo();
  void CloseFullScreen();

  // One frame of the layer: delivers what was reported before it, then plays the video on.
  void Advance(double realSeconds);
  void LayerGone(HouseAdLayer* layer);

 private:
  class Banner;
  class Video;
  struct BannerState {
    BannerSize size;
    BannerHandlers handlers;
    bool loaded = false, shown = false;
  };
  struct VideoState {
    RewardedAdHandlers handlers;
    bool loading = false, loaded = false;
  };
  struct OnScreenVideo {
    RewardedAdHandlers handlers;
    NextVideo kind = NextVideo::kReward;
    double seconds = 0;
    bool rewarded = false;
  };
  struct Report {
    int from = 0;  // the ad it is about; 0 for one that outlives its ad object
    std::function<void()> deliver;
  };

  void EnsureLayer();
  void Post(int from, std::function<void()> deliver);
  void Forget(int id);
  void LoadVideo(int id);
  void ShowVideo(int id);

  HouseAdLayer* layer_ = nullptr;
  bool layerFailed_ = false;
  int nextId_ = 1;
  std::map<int, BannerState> banners_;
  std::map<int, VideoState> videos_;
  std::optional<OnScreenVideo> video_;
  NextVideo next_ = NextVideo::kReward;
  std::deque<Report> reports_;
  // The second network.
  std::map<std::string, bool> spots_;  // registered spot -> started
  std::map<int, bool> bannerViews_;    // view id -> visible
  int nextViewId_ = 1;
  bool fullScreen_ = false;
  int fullScreenShown_ = 0;
  std::string observerName_;
  std::function<void(const std::string&)> observer_;
};

// The layer's objects, kept in step with the house networks every frame. Its template's buttons
// call "OnClickAdVideoClose" and "OnClickAdFullScreenClose".
class HouseAdLayer : public Component {
 public:
  HouseAdLayer();
  void Attach(HouseAds* ads) { ads_ = ads; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Sync();
  GameObject* Part(const char* name);
  void ShowClip(double progress);

  HouseAds* ads_ = nullptr;
  std::map<std::string, GameObject*> parts_;
  // Each clip picture's graphics with the alpha the template gives them.
  std::vector<std::vector<std::pair<Graphic*, float>>> clip_;
  bool clipRead_ = false;
};

}  // namespace engine
