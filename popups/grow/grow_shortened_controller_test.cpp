/*
 * Checks the price and offer arithmetic directly, then drives the popup in a simulated garden
 * scene. The fixture writes a growth into UserData, opens the popup through GameManager and steps
 * frames, so the timer, the popup and the ad code act on the same saved keys as in play. Tests set
 * the save before opening the garden, then tap by calling the handlers and read back labels,
 * colours, coins and flags. Frame counts matter, because setup and requests take effect on later
 * ticks.
 */
#include "popups/grow/grow_shortened_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "garden/game_manager.h"
#include "ui/popup_names.h"
#include "ui/popup_test_support.h"

namespace mirumoa {
namespace {

TEST(GrowShortening, TheCoinPriceIsAMinuteACoinAndOneMore) {
  // The pairs sit on both sides of the minute edges: 59 to 60 s moves the price from 1 to 2, and
  // 3599 to 3600 s from 60 to 61.
  const std::pair<int, int> cases[] = {{0, 1}, {59, 1}, {60, 2}, {3599, 60}, {3600, 61}};
  for (auto [seconds, price] : cases)
    EXPECT_EQ(GrowShortenedController::CoinPrice(seconds), price) << seconds << " s left";
}

// 3605 and 3606 pin the limit: the first is still finished by a video, the second is the shortest
// growth offered in minutes.
TEST(GrowShortening, TheVideoOfferFinishesShortSeedsAndHalvesLongOnes) {
  struct {
    int growTime, shortTime;
    const char* offer;
  } const cases[] = {
      {900, 450, "広告を見てすぐ成長させる"},   {3600, 1800, "広告を見てすぐ成長させる"},
      {3605, 1800, "広告を見てすぐ成長させる"}, {3606, 1800, "広告を見て30分成長させる"},
      {7200, 3600, "広告を見て60分成長させる"}, {14400, 7200, "広告を見て120分成長させる"}};
  for (const auto& c : cases)
    EXPECT_EQ(GrowShortenedController::VideoOffer(c.growTime, c.shortTime), c.offer) << c.growTime;
}

class GrowShortenedTest : public testing::PopupSceneTest {
 protected:
  void SetUp() override {
    PopupSceneTest::SetUp();
    // Puts the tests on the normal path, since with the flag off the popup shows fixed texts and
    // ignores taps. The tutorial test turns it off again.
    UserData::SetFlag(key::kTutorialEnd, true);
  }
  // Seed 4 (7200 s) raised by animal 5 at place p, with `left` seconds to go.
  void Growing(int p, double left) {
    UserData::SetInt(key::kUseSeedNumber(p), 4);
    UserData::SetInt(key::kUseAnimalNumber(p), 5);
    UserData::SetInt(key::kGrowPlantNumber(p), 9);
    UserData::SetInt(key::kGrowSeconds(p), 7200);
    UserData::SetInt(key::kPlantStep(p), 1);
    UserData::SetFlag(key::kGrowCultivating(p), true);
    // Places the start in the past so that `left` seconds remain of 7200: with left = 3600.5 the
    // start is 3599.5 s before the current clock.
    UserData::SetTime(key::kGrowStartDT(p), *devices_.clock.Now().PlusSeconds(left - 7200));
  }
  GrowShortenedController& Shorten(int p) {
    world_.Find("GameManager")->GetComponent<GameManager>()->OnClickShowGrowShortened(p);
    // Gives the popup frames to run OnActiveLayout and then Update, so the callers find texts,
    // colours and a price in place.
    Frames(3);
    return *host_->gameObject()
                .Find(std::string(popup::kGrowShortened) + "(Clone)")
                ->GetComponent<GrowShortenedController>();
  }
  std::string Colour(GrowShortenedController& popup, const char* image) const {
    const engine::Color c =
        (std::string(image) == "UseCoin" ? popup.buttonUseCoinIM : popup.buttonShowAdIM)
            ->GetColor();
    char text[16];
    // Adding 0.5 rounds to the nearest byte. A channel parsed from 0x42 may come back as slightly
    // under 66, and plain truncation would then print 41.
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", int(c.r * 255 + 0.5),
                  int(c.g * 255 + 0.5), int(c.b * 255 + 0.5), int(c.a * 255 + 0.5));
    return text;
  }
  bool TapSounded() {
    for (const std::string& call : devices_.audio.TakeCalls())
      if (call.find("Sounds/SE/tap") != std::string::npos) return true;
    return false;
  }
};

TEST_F(GrowShortenedTest, PayingNeedsMoreCoinsThanThePrice) {
  Growing(1, 3600.5);  // the frames below take a tenth of a second
  // Exactly the price: about 3600.4 s are left, so 3600 / 60 + 1 = 61, and equal coins must be
  // refused.
  UserData::SetInt(key::kCoin, 61);
  OpenGarden();
  GrowShortenedController& popup = Shorten(1);
  EXPECT_EQ(popup.growTimeTM->Text(), "01時間01分");
  EXPECT_EQ(popup.useCoinTM->Text(), "61個を使ってすぐ成長させる");
  EXPECT_EQ(popup.shortTimeTM->Text(), "広告を見て60分成長させる");
  EXPECT_EQ(Colour(popup, "UseCoin"), "#646464ff");
  EXPECT_FLOAT_EQ(popup.buttonCoinTM->GetColor().a, 0.5f);
  popup.OnClickUseCoin();
  Frames(1);
  EXPECT_EQ(OpenPopup(), popup::kNoMoney);
  EXPECT_EQ(UserData::GetInt(key::kCoin), 61);
  EXPECT_FALSE(UserData::GetFlag(key::kUseCoinGrow(1)));

  host_->HidePopup();
  // Cleared by hand because the flag otherwise stays up for a while after a close, as the end of
  // this test shows.
  UserData::showPopup = false;
  UserData::SetInt(key::kCoin, 62);
  GrowShortenedController& again = Shorten(1);
  EXPECT_EQ(Colour(again, "UseCoin"), "#4292a1ff");
  EXPECT_FLOAT_EQ(again.buttonCoinTM->GetColor().a, 1.0f);
  // Drops the sounds recorded so far, so the tap found below comes from OnClickUseCoin.
  devices_.audio.TakeCalls();
  again.OnClickUseCoin();
  EXPECT_TRUE(TapSounded());
  EXPECT_EQ(UserData::GetInt(key::kCoin), 1);
  // The request is only a flag at this point; these frames let the timer act on it and the popup
  // go away.
  Frames(2);
  EXPECT_EQ(OpenPopup(), "none");
  EXPECT_TRUE(UserData::GetFlag(key::kGrowFinish(1))) << "the timer finished it on its next tick";
  EXPECT_TRUE(UserData::showPopup) << "held half a second after the close";
  Seconds(0.5);
  EXPECT_FALSE(UserData::showPopup);
}

// A tap that reaches Use Coin before the popup has set itself up buys nothing; the price is there
// from the popup's first frame on.
TEST_F(GrowShortenedTest, NothingIsBoughtBeforeThePriceIsKnown) {
  Growing(1, 3600.5);
  UserData::SetInt(key::kCoin, 500);
  OpenGarden();
  // Opened without Shorten, whose three frames would already have set the popup up; here the tap
  // lands while useCoin is still 0.
  world_.Find("GameManager")->GetComponent<GameManager>()->OnClickShowGrowShortened(1);
  auto& popup = *host_->gameObject()
                     .Find(std::string(popup::kGrowShortened) + "(Clone)")
                     ->GetComponent<GrowShortenedController>();
  popup.OnClickUseCoin();
  EXPECT_EQ(UserData::GetInt(key::kCoin), 500);
  EXPECT_FALSE(UserData::GetFlag(key::kUseCoinGrow(1)));
  // Steps one frame at a time and stops as soon as isRead is set, so the price is checked at the
  // earliest moment. The limit keeps a popup that never gets ready from looping forever.
  for (int frame = 1; !popup.isRead; ++frame) {
    ASSERT_LT(frame, 5) << "the popup never set itself up";
    Frames(1);
  }
  EXPECT_EQ(popup.useCoin, 61);
  EXPECT_EQ(popup.useCoinTM->Text(), "61個を使ってすぐ成長させる");
  popup.OnClickUseCoin();
  EXPECT_EQ(UserData::GetInt(key::kCoin), 500 - 61);
  EXPECT_TRUE(UserData::GetFlag(key::kUseCoinGrow(1)));
}

// The growth finishes under the open popup: the popup closes, takes no coins and asks for no
// video, and the garden shows the place grown.
TEST_F(GrowShortenedTest, AGrowthThatFinishesUnderThePopupClosesIt) {
  for (bool byTime : {true, false}) {
    SCOPED_TRACE(byTime ? "its time ran out" : "taps in the frame it finished");
    // Leaves the garden and resets the save, so the second pass does not inherit the finished
    // growth of the first.
    world_.LoadScene("ShopScene");
    Frames(1);
    UserData::Reset();
    UserData::SetFlag(key::kTutorialEnd, true);
    Growing(1, 1);
    UserData::SetInt(key::kCoin, 500);
    OpenGarden();
    GrowShortenedController& popup = Shorten(1);
    if (byTime) {
      // Longer than the one second left, so the timer itself finishes the growth under the popup.
      Seconds(1.5);
    } else {
      // Finished as the timer finishes it, and tapped before the popup's next tick.
      UserData::SetInt(key::kPlantStep(1), 4);
      UserData::SetFlag(key::kGrowFinish(1), true);
      // The popup is set up, its price is 0 / 60 + 1 = 1 and there are 500 coins, so only the
      // GrowthUnderWay check can refuse this tap.
      popup.OnClickUseCoin();
      popup.OnClickShowAd();
      Frames(2);
    }
    EXPECT_EQ(OpenPopup(), "none");
    EXPECT_EQ(UserData::GetInt(key::kCoin), 500);
    EXPECT_FALSE(UserData::GetFlag(key::kUseCoinGrow(1)));
    EXPECT_EQ(UserData::movieFinishAction, MovieAction::kNone);
    EXPECT_TRUE(
        world_.Find("GameManager")->GetComponent<GameManager>()->GO->at("Harvest1")->ActiveSelf());
  }
}

TEST_F(GrowShortenedTest, OneVideoAGrowthAtEachPlace) {
  UserData::SetFlag(key::kOpenItem(20), true);
  Growing(1, 5000);
  Growing(2, 5000);
  UserData::SetFlag(key::kShowAdGrow(2), true);  // place 2 has had its video
  OpenGarden();
  Frames(2);  // the first video has loaded
  // The used place is tried first: its flag must block the video there, yet leave place 1 free to
  // ask for one below.
  GrowShortenedController& used = Shorten(2);
  EXPECT_EQ(Colour(used, "ShowAd"), "#646464ff");
  EXPECT_FLOAT_EQ(used.buttonAdTM->GetColor().a, 0.5f);
  devices_.audio.TakeCalls();
  used.OnClickShowAd();
  Frames(2);
  EXPECT_FALSE(TapSounded()) << "not even a sound";
  EXPECT_EQ(OpenPopup(), popup::kGrowShortened);
  EXPECT_FALSE(devices_.ads.OnScreen().video);
  host_->HidePopup();
  UserData::showPopup = false;

  GrowShortenedController& fresh = Shorten(1);
  EXPECT_EQ(Colour(fresh, "ShowAd"), "#4292a1ff");
  fresh.OnClickShowAd();
  // The tap records which place the reward belongs to; the time comes off only after the video has
  // been closed.
  EXPECT_EQ(UserData::movieFinishAction, MovieAction::kGrow1);
  EXPECT_TRUE(UserData::showAdGrow1);
  Frames(2);
  EXPECT_TRUE(devices_.ads.OnScreen().video);
  EXPECT_EQ(OpenPopup(), "none");
  Seconds(5.2);
  devices_.ads.CloseVideo();
  Frames(3);
  EXPECT_TRUE(UserData::GetFlag(key::kShowAdGrow(1)));
  EXPECT_EQ(UserData::GetInt(key::kGrowSeconds(1)), 7200 - 3600)
      << "half the seed's time taken off";
}

TEST_F(GrowShortenedTest, TheTutorialShowsFixedTextsAndLeavesTheButtonsToItsSteps) {
  UserData::SetFlag(key::kTutorialEnd, false);
  UserData::SetInt(key::kCoin, 5);
  // Opened directly rather than through GameManager. With the tutorial flag off, SetTime is
  // skipped, so placeNumber stays 0 and the price stays 0, which is below the 5 coins and gives
  // the enabled colour.
  GrowShortenedController& popup = Open<GrowShortenedController>(popup::kGrowShortened);
  Frames(1);
  EXPECT_EQ(popup.placeNumber, 0);
  EXPECT_EQ(popup.growTimeTM->Text(), "15分");
  EXPECT_EQ(popup.useCoinTM->Text(), "0個を使ってすぐ成長させる");
  EXPECT_EQ(popup.shortTimeTM->Text(), "広告を見てすぐ成長させる");
  EXPECT_EQ(Colour(popup, "UseCoin"), "#4292a1ff") << "a price of 0 looks payable";
  EXPECT_EQ(Colour(popup, "ShowAd"), "#4292a1ff");
  devices_.audio.TakeCalls();
  popup.OnClickUseCoin();
  popup.OnClickShowAd();
  popup.OnClickButtonBatsu();
  Frames(1);
  EXPECT_FALSE(TapSounded());
  // Even the close button is ignored, so the popup must still be up after all three taps.
  EXPECT_EQ(OpenPopup(), popup::kGrowShortened);
  EXPECT_EQ(UserData::GetInt(key::kCoin), 5);
  EXPECT_EQ(UserData::movieFinishAction, MovieAction::kNone);
}

TEST_F(GrowShortenedTest, ColoursThatDoNotParseChangeNothing) {
  Growing(1, 5000);
  // Set by hand, because this test opens the popup without GameManager and SetTime takes its place
  // from here.
  UserData::selectPlaceNumber = 1;
  GrowShortenedController& popup = Open<GrowShortenedController>(popup::kGrowShortened);
  // A valid colour goes in first, so the bad colour and the unknown name after it have something
  // to leave alone. No frame may run before the check, since Update would repaint the button.
  popup.ChangeColor("coin", "#123456ff");
  popup.ChangeColor("coin", "blue");
  popup.ChangeColor("frame", "#ffffffff");
  EXPECT_EQ(Colour(popup, "UseCoin"), "#123456ff");
}

}  // namespace
}  // namespace mirumoa
