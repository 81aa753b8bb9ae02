/*
 * Plays rewarded videos, banners and full-screen spots through AdController on a fake ad device
 * and checks the flags they leave. A request raises showAd at once; reaching the video's end saves
 * the reward flag and raises watchMovie; closing drops isRewardedAd. Only then may a follow-up
 * clear showAd and watchMovie. Those flags are static and shared with the popups, so tests that
 * loop over cases have to put them back between rounds.
 */
#include "services/ad_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/user_data.h"
#include "ui/popup_names.h"
#include "ui/popup_test_support.h"

namespace mirumoa {
namespace {

using Next = engine::HouseAds::NextVideo;

// Popup scene with no garden or shop in it, so nothing here reacts to an earned reward. Watch
// plays that part itself, while SavedRewards and MusicPlaying turn device and user data into
// values the tests can compare.
class AdControllerTest : public testing::PopupSceneTest {
 protected:
  // A popup's request, the video played for `seconds` and then closed, and the follow-up a
  // garden or shop would run once it has closed.
  void Watch(MovieAction action, Next next, double seconds = 5.5) {
    // The outcome is queued before the request, because the request is what uses it up. The
    // default 5.5 seconds outlasts the video, whose end the first test places between 4.8 and 5.1
    // seconds.
    devices_.ads.SetNextVideo(next);
    ads_->ShowMovieAdFor(action);
    Frames(2);
    Seconds(seconds);
    devices_.ads.CloseVideo();
    Frames(2);
    // Both halves matter: the reward was earned and the video has left the screen. Without a
    // reward watchMovie is false and nothing is touched here, so a test of a failed request sees
    // only what the controller cleared by itself.
    if (AdController::watchMovie && !UserData::isRewardedAd)
      AdController::showAd = AdController::watchMovie = false;
  }
  // Looks at these three flags alone. Requests for the bird or the shop record none of them, so an
  // empty set is the right result for those.
  std::set<std::string> SavedRewards() const {
    std::set<std::string> saved;
    for (const key::Key& key : {key::kShowAdGrow(1), key::kShowAdGrow(2), key::kAdFinishAdventure})
      if (UserData::GetFlag(key)) saved.insert(std::string(key.text()));
    return saved;
  }
  bool MusicPlaying() const {
    // Asks the audio device what is really playing, so music that was requested but stopped by a
    // video counts as silent.
    for (const std::string& clip : devices_.audio.PlayingClips())
      if (clip == "Sounds/BGM/game") return true;
    return false;
  }
};

TEST_F(AdControllerTest, AVideoIsOnScreenFromOpeningToCloseAndPaysAtItsEnd) {
  Sound::PlayBGM("game", 1);
  Frames(2);
  // The action and its pending flag are set by hand because ShowMovieAd takes no argument; the
  // other tests pass the action to ShowMovieAdFor.
  UserData::movieFinishAction = MovieAction::kGrow2;
  UserData::showAdGrow2 = true;
  ads_->ShowMovieAd();
  // Checked before a frame has run: the request counts as pending from the call itself, not from
  // the moment the video appears.
  EXPECT_TRUE(AdController::showAd);
  Frames(2);
  EXPECT_TRUE(UserData::isRewardedAd);
  EXPECT_TRUE(devices_.ads.OnScreen().video);
  Seconds(1);
  EXPECT_FALSE(MusicPlaying()) << "the video stops the music";
  // Brings the total to 4.8 seconds, just short of the end; the 0.3 that follows makes it 5.1 and
  // crosses it.
  Seconds(3.8);
  EXPECT_FALSE(AdController::watchMovie) << "not before its end";
  Seconds(0.3);
  EXPECT_TRUE(AdController::watchMovie);
  EXPECT_EQ(SavedRewards(), std::set<std::string>{"ShowAdGrow2"});
  EXPECT_TRUE(UserData::isRewardedAd) << "still on screen until it is closed";
  devices_.ads.CloseVideo();
  Frames(2);
  EXPECT_FALSE(UserData::isRewardedAd);
  EXPECT_TRUE(MusicPlaying());
  // No follow-up runs in this scene, so both flags must outlive the close. A garden or shop would
  // otherwise have no sign that a reward is waiting.
  EXPECT_TRUE(AdController::showAd) << "the follow-up clears it";
  EXPECT_TRUE(AdController::watchMovie);
}

TEST_F(AdControllerTest, EachRewardIsRecordedForTheRequestThatEarnedIt) {
  struct Request {
    MovieAction action;
    Next next;
  };
  // One row is a run of requests in order. The saved set is compared as a whole after the last of
  // them, so a reward credited to an earlier, abandoned request fails the row just as a missing
  // one does.
  struct Case {
    const char* what;
    bool leftOverGrow1;  // a pending flag left behind by some earlier code path
    std::vector<Request> requests;
    std::set<std::string> saved;
  } const cases[] = {
      {"one shortening", false, {{MovieAction::kGrow1, Next::kReward}}, {"ShowAdGrow1"}},
      {"place 2 after place 1",
       false,
       {{MovieAction::kGrow1, Next::kReward}, {MovieAction::kGrow2, Next::kReward}},
       {"ShowAdGrow1", "ShowAdGrow2"}},
      {"the cat's call-back",
       false,
       {{MovieAction::kAdventure, Next::kReward}},
       {"AdFinishAdventure"}},
      {"a bird after an unfilled call-back",
       false,
       {{MovieAction::kAdventure, Next::kNoFill}, {MovieAction::kBird, Next::kReward}},
       {}},
      {"the cat after a shortening given up",
       false,
       {{MovieAction::kGrow2, Next::kClose}, {MovieAction::kAdventure, Next::kReward}},
       {"AdFinishAdventure"}},
      {"a shortening after a failed call-back",
       false,
       {{MovieAction::kAdventure, Next::kFail}, {MovieAction::kGrow1, Next::kReward}},
       {"ShowAdGrow1"}},
      {"the shop's fertilizer", false, {{MovieAction::kShop, Next::kReward}}, {}},
      {"the cat while place 1 is still pending",
       true,
       {{MovieAction::kAdventure, Next::kReward}},
       {"AdFinishAdventure"}},
  };
  Frames(2);  // the first video has loaded
  for (const Case& c : cases) {
    // Rows must not inherit rewards: the second leaves both ShowAdGrow flags saved, while the
    // third expects AdFinishAdventure alone.
    UserData::Reset();
    UserData::ResetSharedState();
    AdController::showAd = AdController::watchMovie = false;
    // Set after the resets so that they cannot undo it. In the last row this flag is up while the
    // cat's video plays, and still only the cat's reward may be saved.
    UserData::showAdGrow1 = c.leftOverGrow1;
    for (const Request& r : c.requests) {
      Watch(r.action, r.next);
      host_->HidePopup();  // a no-video notice
      // A raised showPopup would hold back a later no-video notice, so it is lowered before the
      // next request.
      UserData::showPopup = false;
    }
    EXPECT_EQ(SavedRewards(), c.saved) << c.what;
  }
}

TEST_F(AdControllerTest, ARequestThatEndsWithoutARewardLetsGoAtOnce) {
  // With 0 seconds no video ever runs; 2 seconds stops short of the end; 12 is far beyond it,
  // which shows that running time alone earns nothing.
  struct Case {
    const char* what;
    Next next;
    double seconds;
    bool notice;
  } const cases[] = {
      {"no video to be had", Next::kNoFill, 0, true},
      {"a video that fails to show", Next::kFail, 0, true},
      {"closed before its end", Next::kReward, 2, false},
      {"one that never pays, however long", Next::kClose, 12, false},
  };
  Frames(2);
  for (const Case& c : cases) {
    Watch(MovieAction::kGrow1, c.next, c.seconds);
    EXPECT_FALSE(AdController::showAd) << c.what << ": reminders would wait for ever";
    EXPECT_FALSE(UserData::showAdGrow1) << c.what;
    EXPECT_FALSE(AdController::watchMovie) << c.what;
    EXPECT_FALSE(UserData::isRewardedAd) << c.what;
    EXPECT_FALSE(UserData::GetFlag(key::kShowAdGrow(1))) << c.what;
    // The notice is for a request that got no video on screen. A video that did play and was
    // closed without paying ends silently.
    EXPECT_EQ(OpenPopup(), c.notice ? popup::kNoMovie : std::string("none")) << c.what;
    host_->HidePopup();
    UserData::showPopup = false;
    Frames(1);
    // The next request finds a video, even right after one that found none.
    ads_->ShowMovieAdFor(MovieAction::kGrow1);
    Frames(2);
    EXPECT_TRUE(devices_.ads.OnScreen().video) << c.what;
    devices_.ads.CloseVideo();
    Frames(2);
  }
}

TEST_F(AdControllerTest, TheNoVideoNoticeWaitsForTheAskingPopupToHandTheScreenBack) {
  devices_.ads.SetNextVideo(Next::kNoFill);
  UserData::showPopup = true;  // the shortening popup, closing with its half-second hold
  ads_->ShowMovieAdFor(MovieAction::kGrow2);
  // Five frames give the failed request ample time to be reported, so an empty screen here means
  // the notice is being held back, not that it is still to be decided.
  Frames(5);
  EXPECT_EQ(OpenPopup(), "none");
  UserData::showPopup = false;
  Frames(1);
  EXPECT_EQ(OpenPopup(), popup::kNoMovie);
  // The pending mark is used up once the notice is open, so it cannot bring up a second one.
  EXPECT_FALSE(UserData::noMovie);
}

TEST_F(AdControllerTest, BannersShowAndHideAndTheSecondNetworkShowsItsFullScreenSpot) {
  Frames(2);  // the banners have loaded
  // The flags come in the order bottom, rectangle, company, which the expected vectors below
  // follow.
  auto shown = [this] {
    const engine::HouseAds::Showing s = devices_.ads.OnScreen();
    return std::vector<bool>{s.bottom, s.rectangle, s.company};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "all start hidden";
  ads_->ShowRectangleBanner();
  // Showing twice must not add up: the single hide further down has to be enough to remove the
  // banner.
  ads_->ShowRectangleBanner();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  ads_->ShowCompanyBanner();
  ads_->ShowBottomBanner();
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
  ads_->HideRectangleBanner();
  ads_->HideCompanyBanner();
  ads_->HideBottomBanner();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

  // Neither a ready report for an unrelated spot nor ShowInterstitial may put up a full-screen ad,
  // so the count stays 0 until ShowCompanyAd.
  AdController::OnSpotReady("some other spot");
  ads_->ShowInterstitial();
  EXPECT_EQ(devices_.ads.OnScreen().fullScreenShown, 0);
  ads_->ShowCompanyAd();
  EXPECT_EQ(devices_.ads.OnScreen().fullScreenShown, 1);
  EXPECT_TRUE(devices_.ads.OnScreen().fullScreen);
}

TEST_F(AdControllerTest, TheCatComesBackOnceItsVideoHasClosed) {
  UserData::SetFlag(key::kTutorialEnd, true);
  UserData::SetFlag(key::kDefaultValue, true);
  UserData::SetAdventureState(AdventureState::kNow);
  // The trip lasts three hours and starts now, so within the few seconds of this test only the
  // video can end it.
  UserData::SetInt(key::kAdventureRecoveryUnitSeconds, 10800);
  UserData::SetTime(key::kAdventureStartTime, devices_.clock.Now());
  world_.LoadScene("GameScene");
  Frames(3);
  // Watch is not used here: the loaded scene has to run the follow-up and clear both flags by
  // itself.
  ads_->ShowMovieAdFor(MovieAction::kAdventure);
  Seconds(5.5);
  EXPECT_TRUE(UserData::GetFlag(key::kAdFinishAdventure));
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kNow) << "the video is still on screen";
  devices_.ads.CloseVideo();
  Frames(3);
  EXPECT_FALSE(AdController::watchMovie);
  EXPECT_FALSE(AdController::showAd);
  EXPECT_FALSE(UserData::GetFlag(key::kShowMovieAdventerReturn)) << "the trip's timer took it";
  // The cat walks back, and is home with its balloon two seconds later.
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kFinish);
  Seconds(2.1);
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kShowFinishAnimation);
}

}  // namespace
}  // namespace mirumoa
