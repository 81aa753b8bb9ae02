/*
 * Redirects HOME and XDG_DATA_HOME into a temporary folder and checks which path DefaultSavePath
 * builds, and that its folder is made, so the player's own folders stay out of the test.
 */
#include "engine/save/save_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/save/test_folder.h"

namespace engine {
namespace {

// Sets or clears one environment variable for a test and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty previous_ means the variable was not set at all, so it is removed again rather than
  // left as an empty string.
  ~ScopedEnv() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(SavePath, FollowsXdgDataHomeThenHomeAndMakesTheFolder) {
  TestFolder folder;
  // setenv copies the value, so the temporary path may go at the end of the statement.
  ScopedEnv home("HOME", (folder / "home").c_str());
  {
    ScopedEnv xdg("XDG_DATA_HOME", (folder / "data").c_str());
    EXPECT_EQ(DefaultSavePath(), folder / "data/mirumoa/save.db");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data/mirumoa"));
  }
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
    ScopedEnv unset("XDG_DATA_HOME", xdg);
    EXPECT_EQ(DefaultSavePath(), folder / "home/.local/share/mirumoa/save.db");
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "home/.local/share/mirumoa"));
}

}  // namespace
}  // namespace engine
