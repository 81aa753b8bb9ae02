#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The advertising networks, as a phone's ad SDKs offer them. Everything they report arrives
// through handlers on the main thread, on a later frame than the call that caused it (never from
// inside that call), so a handler may replace the very ad object that reported.

// What an ad is loaded with. The game asks with an empty request: no targeting.
struct AdRequest {};

enum class BannerSize {
  kAdaptiveAnchored,  // the full screen width, the height the network chooses for portrait
  kMediumRectangle,   // 300 x 250
};

enum class AdPosition { kBottom };

struct BannerHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

// One banner place of the main network. Hidden banners stay loaded.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

struct Reward {
  std::string type;
  double amount = 0;
};

struct RewardedAdHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& error)> failedToShow;
  std::function<void(const Reward& reward)> earnedReward;
  std::function<void()> closed;
};

// One rewarded video: loaded once, shown once. A video that has been shown keeps reporting
// (reward, close) even after its object is dropped for the next one.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

// The main network: banners and rewarded videos.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize(const std::string& appId, std::function<void(bool ok)> done) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                                   AdPosition position,
                                                   BannerHandlers handlers) = 0;
  virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId,
                                                       RewardedAdHandlers handlers) = 0;
};

// The second network: "spots" registered by publisher, media and spot id, shown as a banner
// view or full screen. It tells one observer, named by its object, whenever a spot is ready.
class SpotAdService {
 public:
  virtual ~SpotAdService() = default;
  virtual void RegisterSpot(const std::string& publisherId, const std::string& mediaId,
                            const std::string& spotId) = 0;
  virtual void StartSpot(const std::string& spotId) = 0;
  // Shows the spot as a banner at the bottom centre; the id of its view.
  virtual int ShowBannerSpot(const std::string& spotId, bool adjustSize) = 0;
  virtual void SetBannerViewVisible(int viewId, bool visible) = 0;
  virtual void ShowFullScreenSpot(const std::string& spotId) = 0;
  // An empty observer name (or an empty function) stops the notifications.
  virtual void SetObserver(const std::string& objectName,
                           std::function<void(const std::string& spotId)> spotReady) = 0;
};

}  // namespace engine
