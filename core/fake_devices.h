#pragma once

#include "engine/ads/house_ads.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/analytics.h"
#include "engine/device/asset_path.h"
#include "engine/device/links.h"
#include "engine/device/notifications.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/time/fake_clock.h"

namespace mirumoa {

// For tests: the devices the game reaches, as fakes (a clock that stands still, a save in
// memory, sound that only keeps time, our own house ads, and links, events and notifications that
// are only kept), wired in for as long as this lives, with the built assets as the asset folder.
struct FakeDevices {
  FakeDevices() {
    engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
    engine::Device().clock = &clock;
    engine::Device().preferences = &store;
    engine::Device().audio = &audio;
    engine::Device().links = &links;
    engine::Device().analytics = &analytics;
    engine::Device().notifications = &notifications;
    engine::Device().ads = &ads;
    engine::Device().spotAds = &ads;
  }
  ~FakeDevices() {
    engine::Device().clock = nullptr;
    engine::Device().preferences = nullptr;
    engine::Device().audio = nullptr;
    engine::Device().links = nullptr;
    engine::Device().analytics = nullptr;
    engine::Device().notifications = nullptr;
    engine::Device().ads = nullptr;
    engine::Device().spotAds = nullptr;
  }
  FakeDevices(const FakeDevices&) = delete;
  FakeDevices& operator=(const FakeDevices&) = delete;

  engine::FakeClock clock;
  engine::PreferenceStore store;
  engine::NullAudioDevice audio;
  engine::RecordingLinkOpener links;
  engine::LogAnalytics analytics;
  engine::RecordingNotificationService notifications{clock};
  engine::HouseAds ads;
};

}  // namespace mirumoa
