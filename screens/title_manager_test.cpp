/*
 * Checks what opening the title does to the save and how the screen moves while nobody touches it.
 * The save tests write keys into the fake device's store, open the title and read the keys back.
 * The motion tests step frames at 60 a second and look at the button's alpha or at how often the
 * pacer wants a frame shown.
 */
#include "screens/title_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/game.h"
#include "core/fake_devices.h"
#include "core/user_data.h"
#include "engine/app/frame_pacer.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/save/test_folder.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "tests/support/test_world.h"

namespace mirumoa {
namespace {

class TitleTest : public testing::TestWorld {
 protected:
  // The title loaded and set up (its controller runs one frame after the load).
  void OpenTitle() {
    world_.LoadScene("TitleScene");
    Frames(2);
  }
  float StartButtonAlpha() {
    return world_.Find("ButtonStart")->GetComponent<engine::Image>()->GetColor().a;
  }

  engine::PreferenceStore& store_ = devices_.store;
};

TEST_F(TitleTest, UnfinishedTutorialStartsOverFromAnEmptySave) {
  store_.SetInt("Coin", 900);
  store_.SetInt("PlayCount", 4);
  OpenTitle();
  EXPECT_FALSE(store_.HasKey("Coin"));
  EXPECT_EQ(store_.GetText("dummy", "absent"), "");
  EXPECT_EQ(store_.GetInt("PlayCount"), 1);
  EXPECT_EQ(UserData::tutorialStep, 1);
  EXPECT_EQ(UserData::screenNumber, 2);
}

TEST_F(TitleTest, AWipedSaveThatShowsPlayBeyondTheTutorialIsCopiedAsideFirst) {
  // Each case writes the signs of play into a new save; copied tells whether the wipe must leave a
  // copy. The first case stays at the tutorial's own counts of one, so nothing is worth keeping.
  const struct {
    const char* name;
    std::function<void(engine::PreferenceStore&)> write;
    bool copied;
  } cases[] = {
      {"a tutorial in progress",
       [](auto& s) {
         s.SetInt("PlantKindCount", 1);
         s.SetInt("GoAdventureCount", 1);
       },
       false},
      {"more plants than the tutorial's one", [](auto& s) { s.SetInt("PlantKindCount", 9); }, true},
      {"more trips than the tutorial's one", [](auto& s) { s.SetInt("GoAdventureCount", 2); },
       true},
      {"a damaged flag", [](auto& s) { s.SetText("TutorialEnd", "1"); }, true},
      {"a flag of 2", [](auto& s) { s.SetInt("TutorialEnd", 2); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestFolder folder;
    // The store lets go of what it holds before the folder goes, as a save removed under a
    // running game is made again.
    struct FlushFirst {
      // Declared after the folder, so it is destroyed before it, even when an assertion leaves the
      // loop early.
      engine::PreferenceStore& store;
      ~FlushFirst() { store.Flush(); }
    } flushFirst{store_};
    ASSERT_EQ(store_.Open(folder / "save.db").status, engine::OpenStatus::kCreated);
    store_.SetInt("Coin", 4321);
    c.write(store_);
    // Drops the lines logged so far, so the search below sees only what opening the title logged.
    engine::TakeLogLines();
    ForgetGameState();
    OpenTitle();
    EXPECT_FALSE(store_.HasKey("Coin")) << "the title still starts over";

    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().filename().string().rfind("save.db.before-wipe-", 0) == 0)
        copies.push_back(entry.path());
    // Fatal, because copies[0] is read next.
    ASSERT_EQ(copies.size(), c.copied ? 1u : 0u);
    if (!c.copied) continue;
    engine::PreferenceStore copy;
    ASSERT_EQ(copy.Open(copies[0]).status, engine::OpenStatus::kOpened);
    EXPECT_EQ(copy.GetInt("Coin"), 4321);
    const std::vector<std::string> lines = engine::TakeLogLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find("kept a copy at " + copies[0].string()) != std::string::npos;
    }));
  }
}

// With the flag set the title skips the reset, so the step and screen number keep their starting
// values of 0 and 1.
TEST_F(TitleTest, FinishedTutorialKeepsTheSaveAndCountsTheVisit) {
  store_.SetInt("TutorialEnd", 1);
  store_.SetInt("Coin", 900);
  store_.SetInt("PlayCount", 4);
  OpenTitle();
  EXPECT_EQ(store_.GetInt("Coin"), 900);
  EXPECT_EQ(store_.GetInt("PlayCount"), 5);
  EXPECT_EQ(UserData::tutorialStep, 0);
  EXPECT_EQ(UserData::screenNumber, 1);
}

TEST_F(TitleTest, StartButtonPulsesWithAThreeSecondPeriod) {
  OpenTitle();
  std::vector<float> alpha;
  // 720 frames are 12 seconds, four whole pulses.
  for (int frame = 0; frame < 720; ++frame) {
    Frames(1);
    alpha.push_back(StartButtonAlpha());
  }
  // Out to 0 over 1.5 s and back to 1 over 1.5 s, again and again from the beginning.
  auto lowest = std::min_element(alpha.begin(), alpha.begin() + 180);
  // Skips the first frames, where the fade has only begun and the button is still nearly opaque.
  auto highest = std::max_element(alpha.begin() + 20, alpha.begin() + 200);
  EXPECT_NEAR(*lowest, 0, 0.001);
  EXPECT_NEAR(*highest, 1, 0.001);
  // Adding 180 before the remainder keeps it positive when the peak comes first: a peak at 20 and
  // a low at 110 give -90 + 180 = 90.
  EXPECT_EQ((highest - lowest + 180) % 180, 90) << "1.5 s from faded out to shown";
  // Compares each frame with the one a whole period later, so a drift or a jump between loops
  // shows up.
  for (size_t i = 0; i + 180 < alpha.size(); ++i)
    ASSERT_NEAR(alpha[i], alpha[i + 180], 1e-4) << "frame " << i;
}

TEST_F(TitleTest, AnIdleTitleIsPresentedThirtyTimesASecond) {
  OpenTitle();
  Frames(300);  // every star has begun to twinkle
  engine::FramePacer pacer;
  // The pacer starts from a frame just shown, and each frame it asks for is reported back, or it
  // would go on counting from the old one.
  pacer.Presented();
  int presents = 0;
  for (int tick = 0; tick < 60; ++tick) {
    Frames(1);
    if (pacer.Due(false)) {
      pacer.Presented();
      ++presents;
    }
  }
  // The stars and the start button move on every tick, and only ambiently.
  EXPECT_EQ(presents, 30);
}

}  // namespace
}  // namespace mirumoa
