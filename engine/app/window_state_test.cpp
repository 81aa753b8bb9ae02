// The window's place between runs: what is written is read back; a file that is not what the
// game writes is ignored, and the log says which file and why.
#include "engine/app/window_state.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/device/log.h"
#include "engine/device/xdg_folders.h"
#include "engine/save/test_folder.h"

namespace engine {
namespace {

TEST(WindowState, IsReadBackAsWrittenInAFolderMadeForIt) {
  TestFolder folder;
  const auto file = folder / "config/mirumoa/window.json";
  EXPECT_EQ(LoadWindowState(file), std::nullopt);  // a first run, quietly
  // The second state is saved over the first, so replacing an existing file is covered as well as
  // making a new one.
  for (const WindowState& state :
       {WindowState{-1200, 40, 405, 720, false}, WindowState{10, 20, 800, 600, true}}) {
    ASSERT_TRUE(SaveWindowState(file, state));
    EXPECT_EQ(LoadWindowState(file), state);
  }
  // Covers the load of the absent file too: a first run must log nothing.
  EXPECT_TRUE(TakeLogLines().empty());
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST(WindowState, TheFileAndANewFolderAreTheOwnersWhateverTheUmaskAndNoLinkIsFollowed) {
  TestFolder folder;
  // A umask of 0 takes no bits away, so the modes checked below come from the saving code and not
  // from the environment the test runs in.
  const mode_t before = ::umask(0);
  const auto file = folder / "config/mirumoa/window.json";
  // A link left where the file is first written must not have its target replaced.
  std::filesystem::create_directories(file.parent_path());
  // Under that umask create_directories leaves the folder open to everyone, so it is narrowed by
  // hand.
  std::filesystem::permissions(file.parent_path(), std::filesystem::perms(0700));
  WriteBytes(folder / "precious", "keep me");
  std::filesystem::create_symlink(folder / "precious", file.string() + ".new");
  // Results are only stored here and asserted once the umask is back: a failing ASSERT leaves the
  // test at once and would keep 0 for the tests after it.
  const bool saved = SaveWindowState(file, WindowState{1, 2, 405, 720, false});
  const auto fresh = folder / "data/mirumoa";
  std::string error;
  const bool made = MakePrivateFolders(fresh, error);
  ::umask(before);
  ASSERT_TRUE(saved);
  ASSERT_TRUE(made) << error;
  auto mode = [](const std::filesystem::path& path) {
    struct stat status {};
    // lstat looks at a link itself, not its target. A missing path gives 01000, which the 0777
    // mask can never produce, so it matches no expected mode.
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 01000;
  };
  EXPECT_EQ(mode(file), 0600u);
  // The folder made on the way to the last one must be private as well.
  EXPECT_EQ(mode(folder / "data"), 0700u);
  EXPECT_EQ(mode(fresh), 0700u);
  EXPECT_EQ(ReadBytes(folder / "precious"), "keep me");
}

TEST(WindowState, ADamagedFileIsIgnoredWithALogLine) {
  TestFolder folder;
  const auto file = folder / "window.json";
  // Each text is paired with the reason the log must give. A missing "height" is reported like one
  // of the wrong type, and 9999999999, too large for a 32-bit int, must be refused as out of range
  // and not wrapped.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not a JSON object"},
      {R"({"x": 1, "y": 2, "width": 400, "hei)", "not a JSON object"},
      {"[1, 2, 400, 700, false]", "not a JSON object"},
      {R"({"x": 1, "y": 2, "width": 400, "fullscreen": false})",
       "\"height\" is not a whole number"},
      {R"({"x": 1.5, "y": 2, "width": 400, "height": 700, "fullscreen": false})",
       "\"x\" is not a whole number"},
      {R"({"x": 1, "y": 2, "width": 0, "height": 700, "fullscreen": false})",
       "\"width\" is out of range"},
      {R"({"x": 1, "y": 2, "width": 400, "height": 9999999999, "fullscreen": false})",
       "\"height\" is out of range"},
      {R"({"x": 1, "y": 2, "width": 400, "height": 700, "fullscreen": "yes"})",
       "\"fullscreen\" is not true or false"},
      {R"({"x": 1, "y": 2, "width": 400, "height": 700, "fullscreen": false, "z": 3})",
       "unknown field \"z\""},
  };
  // Drops lines logged earlier, so that each case below finds only its own.
  TakeLogLines();
  for (const auto& [text, why] : cases) {
    WriteBytes(file, text);
    EXPECT_EQ(LoadWindowState(file), std::nullopt) << text;
    std::vector<std::string> lines = TakeLogLines();
    // An ASSERT, because lines[0] is read next and must exist.
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_NE(lines[0].find("window: ignoring " + file.string() + ": " + why), std::string::npos)
        << lines[0];
  }
}

}  // namespace
}  // namespace engine
