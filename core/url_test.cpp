/*
 * Checks which page the URL getters choose and that the built-in links are distinct web pages. The
 * fixture configures short marker texts instead of addresses, so a result tells which member was
 * read.
 */
#include "core/url.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/initializer_state.h"
#include "engine/device/links.h"

namespace mirumoa {
namespace {

class URLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = InitializerState::language;
    // Filled by position, so the order must follow the members of Links.
    URL::Configure({"android-store", "ios-store", "android-dev", "ios-dev", "social", "policy-ja",
                    "policy-other"});
  }
  // The language is process-wide and would otherwise carry over into later tests.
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
  // The platform is a compile-time constant, so the iOS branch cannot be reached from here.
  EXPECT_EQ(URL::GetStoreURL(), "android-store");
  EXPECT_EQ(URL::OtherAppURL(), "android-dev");
  EXPECT_EQ(URL::GetTwitterURL(), "social");
}

TEST(URLBuiltIn, EveryLinkIsAWebPageOfItsOwn) {
  const Links links = URL::BuiltIn();
  const std::string all[] = {links.androidStore,      links.iosStore, links.androidDeveloper,
                             links.iosDeveloper,      links.social,   links.privacyPolicyJapanese,
                             links.privacyPolicyOther};
  for (const std::string& link : all) {
    EXPECT_TRUE(engine::IsWebLink(link)) << link;
    // One means the link met only itself; an address shared by two members would count 2.
    EXPECT_EQ(std::count(std::begin(all), std::end(all), link), 1) << link;
  }
}

}  // namespace
}  // namespace mirumoa
