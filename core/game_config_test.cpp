/*
 * Checks GameConfig::Load against the shipped configuration and damaged variants of it. SetUp
 * parses the shipped file into good_; the fault cases alter a copy, save it through Write and
 * compare the returned text in full. The configuration is process-wide, so the fault test loads
 * the shipped file first.
 */
#include "core/game_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/save/test_folder.h"

namespace mirumoa {
namespace {

class GameConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream shipped(MIRUMOA_SOURCE_DIR "/assets/Config/game.json");
    good_ = nlohmann::json::parse(shipped);
  }
  // Reuses one file name, so a text has to be loaded before the next one is written over it.
  std::filesystem::path Write(const std::string& text) {
    std::filesystem::path file = folder_ / "game.json";
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the path is returned.
    std::ofstream(file) << text;
    return file;
  }
  engine::TestFolder folder_;
  nlohmann::json good_;
};

TEST_F(GameConfigTest, TheShippedFileConfiguresTheLinksAndTheAds) {
  ASSERT_EQ(GameConfig::Load(MIRUMOA_SOURCE_DIR "/assets/Config/game.json"), std::nullopt);
  EXPECT_EQ(URL::GetStoreURL(), "https://mirumoa.example/store/android");
  EXPECT_EQ(GameConfig::Ads().rewardedVideo, "house-rewarded-video");
  EXPECT_EQ(GameConfig::Ads().fullScreenSpotId, "house-full-screen-spot");
}

TEST_F(GameConfigTest, AFaultNamesTheFileAndTheFieldAndChangesNothing) {
  ASSERT_EQ(GameConfig::Load(MIRUMOA_SOURCE_DIR "/assets/Config/game.json"), std::nullopt);
  struct {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* fault;
  } const cases[] = {
      {"a missing link", [](nlohmann::json& j) { j["URL"]["GetStoreURL"].erase("iOS"); },
       "URL.GetStoreURL.iOS is missing"},
      {"a misspelt id",
       [](nlohmann::json& j) {
         // The rename leaves one field missing and one unknown. The missing one is expected,
         // because the texts are taken before leftovers are looked for.
         j["AdController"]["main"]["appID"] = j["AdController"]["main"]["appId"];
         j["AdController"]["main"].erase("appId");
       },
       "AdController.main.appId is missing"},
      {"an extra field", [](nlohmann::json& j) { j["AdController"]["second"]["zone"] = "x"; },
       "AdController.second.zone is not a field of the configuration"},
      {"a number for a text", [](nlohmann::json& j) { j["URL"]["GetTwitterURL"] = 7; },
       "URL.GetTwitterURL should be a text"},
      {"no object", [](nlohmann::json& j) { j = nlohmann::json::array(); },
       "the file should be an object"},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps the damages from adding up.
    nlohmann::json damaged = good_;
    c.damage(damaged);
    const std::filesystem::path file = Write(damaged.dump());
    EXPECT_EQ(GameConfig::Load(file), file.string() + ": " + c.fault) << c.what;
    EXPECT_EQ(URL::GetStoreURL(), "https://mirumoa.example/store/android") << c.what;
  }
  // Cut off after the colon, this fails in the JSON parser, so the answer names no field.
  const std::filesystem::path broken = Write("{\"URL\": ");
  EXPECT_EQ(GameConfig::Load(broken), broken.string() + ": is not valid JSON");
  EXPECT_EQ(GameConfig::Load(folder_ / "none.json"),
            (folder_ / "none.json").string() + ": cannot be read");
}

}  // namespace
}  // namespace mirumoa
