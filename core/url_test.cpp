#include "core/url.h"

#include <gtest/gtest.h>

#include "core/fake_devices.h"
#include "core/game_config.h"
#include "core/initializer_state.h"

namespace mirumoa {
namespace {

class URLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = InitializerState::language;
    URL::Configure({"android-store", "ios-store", "android-dev", "ios-dev", "social", "policy-ja",
                    "policy-other"});
  }
  void TearDown() override { InitializerState::language = saved_; }
  std::string saved_;
};

TEST_F(URLTest, PrivacyPolicyFollowsExactLanguageName) {
  const std::pair<const char*, const char*> cases[] = {
      {"Japanese", "policy-ja"}, {"English", "policy-other"}, {"japanese", "policy-other"}};
  for (auto [language, expected] : cases) {
    InitializerState::language = language;
    EXPECT_EQ(URL::PrivacyPolicyURL(), expected) << language;
  }
}

TEST_F(URLTest, AndroidBuildUsesAndroidStorePages) {
  EXPECT_EQ(URL::GetStoreURL(), "android-store");
  EXPECT_EQ(URL::OtherAppURL(), "android-dev");
  EXPECT_EQ(URL::GetTwitterURL(), "social");
}

TEST(GameConfig, TheShippedFileGivesEveryLinkAsAWebPage) {
  FakeDevices devices;
  ASSERT_EQ(LoadGameConfig(), std::nullopt);
  for (const std::string& link : {URL::GetStoreURL(), URL::OtherAppURL(), URL::GetTwitterURL(),
                                  URL::PrivacyPolicyURL()})
    EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
}

TEST(GameConfig, AFaultNamesTheFileAndTheField) {
  nlohmann::json good = {{"links",
                          {{"androidStore", "https://a"},
                           {"iosStore", "https://b"},
                           {"androidDeveloper", "https://c"},
                           {"iosDeveloper", "https://d"},
                           {"social", "https://e"},
                           {"privacyPolicyJapanese", "https://f"},
                           {"privacyPolicyOther", "https://g"}}}};
  EXPECT_EQ(ApplyGameConfig(good, "cfg.json"), std::nullopt);
  struct Case {
    void (*spoil)(nlohmann::json&);
    const char* named;
  } const cases[] = {
      {[](nlohmann::json& c) { c["links"].erase("social"); }, "cfg.json: links.social: missing"},
      {[](nlohmann::json& c) { c["links"]["social"] = "javascript:alert(1)"; },
       "links.social: not a web link"},
      {[](nlohmann::json& c) { c["links"]["social"] = 7; }, "links.social: not a web link"},
      {[](nlohmann::json& c) { c["links"]["shop"] = "https://x"; }, "unknown field \"shop\""},
      {[](nlohmann::json& c) { c["sounds"] = nlohmann::json::object(); },
       "unknown section \"sounds\""},
      {[](nlohmann::json& c) { c.erase("links"); }, "no \"links\" section"},
  };
  for (const Case& c : cases) {
    nlohmann::json config = good;
    c.spoil(config);
    std::optional<std::string> error = ApplyGameConfig(config, "cfg.json");
    ASSERT_TRUE(error) << c.named;
    EXPECT_NE(error->find(c.named), std::string::npos) << *error;
  }
}

}  // namespace
}  // namespace mirumoa
