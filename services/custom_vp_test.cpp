#include "services/custom_vp.h"

#include "engine/video/video_player.h"
#include "screens/screen_test_support.h"

namespace mirumoa {
namespace {

class ClipTest : public testing::ScreenTest {};

TEST_F(ClipTest, TheHowToClipStartsWhenShownAndATapPausesItAndAnotherResumesItWhereItWas) {
  Open("MenuScene");
  engine::GameObject& screen = Object("VPControl");
  EXPECT_EQ(screen.GetComponent<engine::VideoPlayer>(), nullptr)
      << "nothing opened before it shows";

  Tap("ButtonHowTo");
  ASSERT_TRUE(Shown("HowTo"));
  auto* player = screen.GetComponent<engine::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->Ready());
  EXPECT_TRUE(player->IsPlaying());
  Seconds(1);

  // A finger on the clip, as a player taps it: it stops where the finger lifts.
  TapSounds();
  Tap(screen, 0);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(TapSounds(), 1);
  const double at = player->Time();
  const int frame = player->ShownFrame();
  EXPECT_NEAR(at, 1, 0.1);
  Seconds(2);
  EXPECT_EQ(player->Time(), at);
  EXPECT_EQ(player->ShownFrame(), frame);
  Tap(screen, 0);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(player->Time(), at) << "the paused frame is where it goes on from";
  EXPECT_EQ(player->ShownFrame(), frame);
  Frames(1);
  EXPECT_NEAR(player->Time(), at + kFrame, 1e-9);

  // The clip loops: six seconds later it is at the same place again.
  Seconds(6);
  EXPECT_NEAR(player->Time(), at + kFrame, 0.02);

  // Hidden and shown again, it is the same player, still where it was.
  Object("HowTo").SetActive(false);
  const double hiddenAt = player->Time();
  Seconds(1);
  Object("HowTo").SetActive(true);
  Frames(1);
  EXPECT_EQ(screen.GetComponent<engine::VideoPlayer>(), player);
  EXPECT_NEAR(player->Time(), hiddenAt + kFrame, 1e-9);
}

}  // namespace
}  // namespace mirumoa
