// The shipped scenes and templates: each builds without a fault, and every text they show can
// be drawn by the game's fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "core/fake_devices.h"
#include "engine/device/asset_path.h"
#include "engine/render/picture_file.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "tests/support/test_world.h"
#include "ui/popup_controller.h"

namespace mirumoa {
namespace {

namespace fs = std::filesystem;

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameComponents(); }
  void TearDown() override { ForgetGameState(); }

  static std::vector<std::string> DataFiles(const std::string& folder) {
    return testing::SourceDataFiles(folder);
  }

  FakeDevices devices_;
};

TEST_F(SceneFiles, EverySceneAndTemplateBuilds) {
  for (const std::string& path : DataFiles("Scenes")) {
    engine::World world;
    std::optional<std::string> error = engine::Loader::BuildScene(world, fs::path(path).filename());
    EXPECT_FALSE(error) << *error;
    ForgetGameState();
  }
  for (const std::string& path : DataFiles("Prefabs")) {
    engine::World world;
    // Under a popup host, as the game makes them: some popups look for it as soon as made.
    world.CreateObject("Popup").AddComponent<PopupController>();
    engine::Loader::Instance made = engine::Loader::Instantiate(world, path, nullptr);
    EXPECT_NE(made.object, nullptr) << made.error;
    ForgetGameState();
  }
}

TEST_F(SceneFiles, EveryTextTheyShowHasItsGlyphs) {
  const fs::path root = fs::path(MIRUMOA_SOURCE_DIR) / "assets";
  // A std::function, since the visitor has to call itself and a plain lambda has no name to call.
  std::function<void(const nlohmann::json&, const fs::path&)> visit =
      [&](const nlohmann::json& node, const fs::path& file) {
        if (node.is_object()) {
          auto type = node.find("type");
          auto text = node.find("text");
          // Only a string "text" beside "type": "Text" is checked; a "text" key in an object of
          // another type is passed over.
          if (type != node.end() && *type == "Text" && text != node.end() && text->is_string()) {
            std::u32string missing =
                engine::FontLibrary::Default().MissingGlyphs(text->get<std::string>());
            EXPECT_TRUE(missing.empty()) << file << ": " << text->get<std::string>();
          }
        }
        // Goes into arrays and the values of objects alike, so a Text at any depth is reached.
        if (node.is_structured())
          for (const auto& child : node) visit(child, file);
      };
  // Walks the whole assets folder, not just the scenes and templates.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.path().extension() == ".json") {
      std::ifstream in(entry.path());
      // With exceptions off, a file that does not parse gives a discarded value. That is neither
      // object nor array, so visit steps over it.
      visit(nlohmann::json::parse(in, nullptr, false), entry.path());
    }
}

}  // namespace
}  // namespace mirumoa

namespace mirumoa {
namespace {

// The window's icon is looked for where the game looks for it, in the form the build makes.
TEST_F(SceneFiles, TheWindowsIconIsAmongTheBuiltPictures) {
  std::optional<std::filesystem::path> icon =
      engine::ResolveAsset("Images/Icon/AppIcon@1x", {".webp", ".pixels", ".png"});
  ASSERT_TRUE(icon.has_value());
  bool opaque = false;
  std::string error;
  SDL_Surface* pixels = engine::DecodePicture(*icon, opaque, error);
  ASSERT_NE(pixels, nullptr) << error;
  EXPECT_GE(pixels->w, 64);
  SDL_FreeSurface(pixels);
}

}  // namespace
}  // namespace mirumoa
