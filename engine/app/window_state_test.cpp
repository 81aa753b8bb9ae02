// The window's place between runs: what is written is read back; a file that is not what the
// game writes is ignored, and the log says which file and why.
#include "engine/app/window_state.h"

#include <gtest/gtest.h>

#include "engine/device/log.h"
#include "engine/save/test_folder.h"

namespace engine {
namespace {

// Neither "config" nor "mirumoa" exists at first, so the first save also has to create both
// folders.
TEST(WindowState, IsReadBackAsWrittenInAFolderMadeForIt) {
  TestFolder folder;
  const auto file = folder / "config/mirumoa/window.json";
  EXPECT_EQ(LoadWindowState(file), std::nullopt);  // a first run, quietly
  // The second state is saved over the first, which covers replacing a file as well as creating
  // one. The negative x checks that places left of the origin survive.
  for (const WindowState& state :
       {WindowState{-1200, 40, 405, 720, false}, WindowState{10, 20, 800, 600, true}}) {
    ASSERT_TRUE(SaveWindowState(file, state));
    EXPECT_EQ(LoadWindowState(file), state);
  }
  EXPECT_TRUE(TakeLogLines().empty());
  // The temporary file must have been renamed away, not copied.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST(WindowState, ADamagedFileIsIgnoredWithALogLine) {
  TestFolder folder;
  const auto file = folder / "window.json";
  // Each text breaks one rule, so the expected reason is unambiguous. The array is valid JSON and
  // fails only for not being an object; 9999999999 is a whole number too large for an int, so it
  // must be reported as out of range.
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
  // Drops lines left by earlier work, so that the count of one below belongs to this case alone.
  TakeLogLines();
  for (const auto& [text, why] : cases) {
    WriteBytes(file, text);
    EXPECT_EQ(LoadWindowState(file), std::nullopt) << text;
    std::vector<std::string> lines = TakeLogLines();
    ASSERT_EQ(lines.size(), 1u) << text;
    // Looks for the text within the line, so anything the log puts around it does not matter.
    EXPECT_NE(lines[0].find("window: ignoring " + file.string() + ": " + why), std::string::npos)
        << lines[0];
  }
}

}  // namespace
}  // namespace engine
