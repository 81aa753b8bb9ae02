#pragma once

#include <functional>

namespace engine {

// The advertising networks: banners, a medium rectangle, rewarded videos and full-screen spots.
enum class AdPlacement { kBottomBanner, kSecondBanner, kRectangle, kInterstitial };

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize(std::function<void(bool ok)> done) = 0;
  virtual void Show(AdPlacement placement) = 0;
  virtual void Hide(AdPlacement placement) = 0;
  virtual bool RewardedReady() const = 0;
  // The callbacks arrive later, possibly from another thread: they may only set flags.
  struct RewardedCallbacks {
    std::function<void()> opened, rewarded, closed, failed;
  };
  virtual void ShowRewarded(RewardedCallbacks callbacks) = 0;
};

// No network on the desktop: banners are never shown and no video is ready.
class NoAdService : public AdService {
 public:
  void Initialize(std::function<void(bool ok)> done) override {
    if (done) done(false);
  }
  void Show(AdPlacement) override {}
  void Hide(AdPlacement) override {}
  bool RewardedReady() const override { return false; }
  void ShowRewarded(RewardedCallbacks callbacks) override {
    if (callbacks.failed) callbacks.failed();
  }
};

}  // namespace engine
