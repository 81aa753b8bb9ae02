/*
 * Runs the house ads against a real world and a small layer template written to a temporary
 * folder. Ticking the world updates the layer, which delivers the queued reports, so each test
 * alternates calls on the ads with frames and then compares what the handlers heard. The on-screen
 * state is checked in two places: OnScreen answers from the service at once, while Shown looks at
 * the scene objects, which follow when the layer syncs.
 */
#include "engine/ads/house_ads.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/app/engine_components.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/save/test_folder.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Next = HouseAds::NextVideo;

// The layer's parts as the game's template names them, drawn as plain squares.
constexpr const char* kLayer = R"({"object": {"name": "HouseAds",
  "components": [{"type": "Canvas", "sortingOrder": 2000}, {"type": "HouseAdLayer"}],
  "children": [
    {"name": "AdBottomBanner", "active": false},
    {"name": "AdRectangle", "active": false},
    {"name": "AdCompanyBanner", "active": false},
    {"name": "AdFullScreen", "active": false},
    {"name": "AdVideo", "active": false, "children": [
      {"name": "AdVideoClip", "children": [
        {"name": "First", "components": [{"type": "Image", "solid": true}]},
        {"name": "Last", "components": [{"type": "Image", "solid": true}]}]},
      {"name": "AdVideoRewarded", "active": false},
      {"name": "AdVideoProgress"},
      {"name": "AdVideoClose", "components": [{"type": "Image", "solid": true},
        {"type": "Button", "onClick": "OnClickAdVideoClose"}]}]}]}})";

class HouseAdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetAssetRoot(folder_.path());
    // The loader's remembered files have to go, or a template read under an earlier asset root
    // could be used in place of this one.
    Loader::ForgetFiles();
    RegisterEngineComponents();
    std::filesystem::create_directories(folder_ / "Prefabs/Ads");
    std::ofstream(folder_ / "Prefabs/Ads/HouseAds.json") << kLayer;
    // Throws away lines logged before the test.
    TakeLogLines();
  }
  void TearDown() override { Loader::ForgetFiles(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_->Tick(1.0 / 60);
  }
  // Adding a half rounds to the nearest frame, so 4.9 seconds become 294 frames even if the
  // product falls just short of 294.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // A video whose every report is written down.
  std::unique_ptr<RewardedAd> Video() {
    return ads_.CreateRewardedAd(
        "unit", {.loaded = [this] { heard_.push_back("loaded"); },
                 .failedToLoad = [this](const std::string&) { heard_.push_back("failedToLoad"); },
                 .opening = [this] { heard_.push_back("opening"); },
                 .failedToShow = [this](const std::string&) { heard_.push_back("failedToShow"); },
                 .earnedReward = [this](const Reward&) { heard_.push_back("reward"); },
                 .closed = [this] { heard_.push_back("closed"); }});
  }
  bool Shown(const std::string& name) const {
    for (GameObject* o : world_->FindAll(name))
      if (o->ActiveInHierarchy()) return true;
    return false;
  }
  // Hands over the reports and empties the list, so each check covers only what came since the
  // last one.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  TestFolder folder_;
  // Declared before world_ and so destroyed after it: the layer calls back into the service when
  // its world goes.
  HouseAds ads_;
  std::unique_ptr<World> world_ = std::make_unique<World>();
  std::vector<std::string> heard_;
};

TEST_F(HouseAdsTest, AVideoLoadsInAFrameAndReportsAsANetworkWould) {
  std::unique_ptr<RewardedAd> video = Video();
  video->LoadAd({});
  EXPECT_FALSE(video->IsLoaded());
  Frames(1);
  EXPECT_TRUE(video->IsLoaded());
  EXPECT_EQ(Heard(), std::vector<std::string>{"loaded"});

  video->Show();
  EXPECT_TRUE(Heard().empty()) << "nothing is told from inside the call";
  Frames(1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"opening"});
  EXPECT_TRUE(Shown("AdVideo"));
  EXPECT_TRUE(Shown("AdVideoClose")) << "closable from the start";
  EXPECT_FALSE(video->IsLoaded()) << "a video plays once";
  // The opening frame already counted towards the clip, so this makes 295 frames, about 4.92 of
  // the 5 seconds. The next 12 frames pass the end and leave room for the reward, which is
  // reported one frame after it is earned.
  Seconds(4.9);
  EXPECT_TRUE(Heard().empty());
  Seconds(0.2);
  EXPECT_EQ(Heard(), std::vector<std::string>{"reward"});
  EXPECT_TRUE(Shown("AdVideoRewarded"));
  Seconds(3);
  EXPECT_TRUE(ads_.OnScreen().video) << "it waits for the player";
  // Goes through the handler the template's button names. It syncs the layer itself, so the video
  // is hidden before the next frame, while the closed report still waits for one.
  world_->Find("HouseAds(Clone)")
      ->GetComponent<HouseAdLayer>()
      ->InvokeHandler("OnClickAdVideoClose", "");
  EXPECT_FALSE(Shown("AdVideo"));
  Frames(1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"closed"});
}

TEST_F(HouseAdsTest, WhatTheNextVideoDoesIsChosenBeforehand) {
  struct Case {
    const char* what;
    Next next;
    double closeAfter;
    std::vector<std::string> heard;
  } const cases[] = {
      {"given up before its end", Next::kReward, 2, {"opening", "closed"}},
      {"one that never pays", Next::kClose, 12, {"opening", "closed"}},
      {"one that fails to show", Next::kFail, 1, {"failedToShow"}},
      {"the default again after one choice", Next::kReward, 6, {"opening", "reward", "closed"}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<RewardedAd> video = Video();
    video->LoadAd({});
    Frames(1);
    // Discards the loaded report, which the expected lists leave out.
    Heard();
    ads_.SetNextVideo(c.next);
    video->Show();
    Seconds(c.closeAfter);
    // In the failing case nothing is on screen, so this does nothing and no closed report follows.
    ads_.CloseVideo();
    Frames(1);
    EXPECT_EQ(Heard(), c.heard) << c.what;
    EXPECT_FALSE(ads_.OnScreen().video) << c.what;
  }
}

TEST_F(HouseAdsTest, NoFillTakesTheLoadedVideosAndTheNextLoadFillsAgain) {
  std::unique_ptr<RewardedAd> loaded = Video(), loading = Video();
  loaded->LoadAd({});
  Frames(1);
  loading->LoadAd({});
  // At this point one video is loaded and the other still has its load report queued; both must
  // lose their fill.
  ads_.SetNextVideo(Next::kNoFill);
  // Enough frames for the queued load to have arrived if it had not been removed.
  Frames(2);
  EXPECT_FALSE(loaded->IsLoaded());
  EXPECT_FALSE(loading->IsLoaded());
  std::unique_ptr<RewardedAd> next = Video();
  next->LoadAd({});
  Frames(1);
  EXPECT_TRUE(next->IsLoaded());
}

TEST_F(HouseAdsTest, AVideoReportsOnAfterItsObjectIsDroppedForTheNextOne) {
  std::unique_ptr<RewardedAd> video = Video();
  video->LoadAd({});
  Frames(1);
  video->Show();
  // Destroys the handle while the opening report is still queued. It arrives all the same, because
  // a shown video reports from 0 with its own copy of the handlers.
  video.reset();  // as the game does on opening, to load the next one
  Seconds(5.2);
  ads_.CloseVideo();
  Frames(1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
}

TEST_F(HouseAdsTest, BannersShowOnceLoadedAndTheSecondNetworkCountsItsFullScreenAds) {
  std::unique_ptr<BannerView> bottom =
      ads_.CreateBanner("b", BannerSize::kAdaptiveAnchored, AdPosition::kBottom, {});
  std::unique_ptr<BannerView> rectangle =
      ads_.CreateBanner("r", BannerSize::kMediumRectangle, AdPosition::kBottom, {});
  // This banner is loaded but never shown, and the rectangle is shown before it is loaded, so each
  // half of the condition is tested alone.
  bottom->LoadAd({});
  rectangle->LoadAd({});
  rectangle->Show();
  EXPECT_FALSE(ads_.OnScreen().rectangle) << "not loaded yet";
  Frames(1);
  EXPECT_TRUE(ads_.OnScreen().rectangle);
  EXPECT_TRUE(Shown("AdRectangle"));
  EXPECT_FALSE(Shown("AdBottomBanner"));

  ads_.RegisterSpot("p", "m", "banner");
  // A banner spot is visible as soon as it is asked for, with no load and no frame in between.
  const int view = ads_.ShowBannerSpot("banner", true);
  EXPECT_TRUE(ads_.OnScreen().company);
  ads_.SetBannerViewVisible(view, false);
  EXPECT_FALSE(ads_.OnScreen().company);
  ads_.ShowFullScreenSpot("full");
  EXPECT_EQ(ads_.OnScreen().fullScreenShown, 0) << "never registered";
  ads_.RegisterSpot("p", "m", "full");
  ads_.StartSpot("full");
  ads_.ShowFullScreenSpot("full");
  Frames(1);
  EXPECT_EQ(ads_.OnScreen().fullScreenShown, 1);
  EXPECT_TRUE(Shown("AdFullScreen"));
  ads_.CloseFullScreen();
  Frames(1);
  EXPECT_FALSE(Shown("AdFullScreen"));
}

TEST_F(HouseAdsTest, TheLayerGoesWithItsWorldAndWhatWasAboutToBeToldWithIt) {
  std::unique_ptr<RewardedAd> video = Video();
  video->LoadAd({});
  Frames(1);
  video->Show();
  // Destroying the world destroys the layer, which tells the service to drop the video on screen
  // and the queued opening report.
  world_.reset();  // a restart, with the video about to open
  EXPECT_TRUE(Heard() == std::vector<std::string>{"loaded"});
  EXPECT_FALSE(ads_.OnScreen().video);
  world_ = std::make_unique<World>();
  // The first load in the new world creates a fresh layer there; without one its report would
  // never be delivered.
  std::unique_ptr<RewardedAd> again = Video();
  again->LoadAd({});
  Frames(1);
  EXPECT_TRUE(again->IsLoaded());
  EXPECT_NE(world_->Find("HouseAds(Clone)"), nullptr);
}

}  // namespace
}  // namespace engine
