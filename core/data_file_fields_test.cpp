// A wrong field in any of the game's data files is refused when the file is read, by one rule
// for every kind of file, with the file and the field's path in the message; never later, in
// the middle of a frame, as an exception that names nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "core/fake_devices.h"
#include "core/game_config.h"
#include "engine/anim/skeleton_data.h"
#include "engine/app/window_state.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/save/test_folder.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// The built assets seen through links from a temporary folder, where a scene or a new file can
// be written without touching them.
class DataFileFields : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(MIRUMOA_ASSET_DIR))
      if (entry.path().filename() != "Scenes")
        fs::create_directory_symlink(entry.path(), folder_ / entry.path().filename().string());
    fs::create_directory(folder_ / "Scenes");
    for (const auto& entry : fs::directory_iterator(fs::path(MIRUMOA_ASSET_DIR) / "Scenes"))
      fs::create_symlink(entry.path(), folder_ / "Scenes" / entry.path().filename());
    engine::SetAssetRoot(folder_.path());
    engine::Loader::ForgetFiles();
    engine::anim::SkeletonLibrary::Forget();
    RegisterGameComponents();
  }
  void TearDown() override {
    ForgetGameState();
    engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
    engine::Loader::ForgetFiles();
    engine::anim::SkeletonLibrary::Forget();
  }

  // The error loading `scene` gives once `damage` is done to the shipped file.
  std::string SceneError(const std::string& scene, const std::function<void(json&)>& damage) {
    json file = ReadJson(fs::path(MIRUMOA_SOURCE_DIR) / "assets/Scenes" / (scene + ".json"));
    damage(file);
    const fs::path copy = folder_ / ("Scenes/" + scene + ".json");
    fs::remove(copy);  // a link to the built file, which stays as it is
    engine::WriteBytes(copy, file.dump());
    engine::Loader::ForgetFiles();
    engine::World world;
    std::optional<std::string> error = engine::Loader::BuildScene(world, scene);
    ForgetGameState();
    return error.value_or("(loaded)");
  }

  engine::TestFolder folder_;
  FakeDevices devices_;
};

// The first track of the clear scene's banner animation.
json& BannerTrack(json& scene) {
  std::function<json*(json&)> find = [&](json& node) -> json* {
    if (node.is_object() && node.value("type", "") == "Animator") return &node["clips"]["Show"];
    if (node.is_structured())
      for (json& child : node)
        if (json* found = find(child)) return found;
    return nullptr;
  };
  json* clip = find(scene);
  if (!clip) throw std::runtime_error("the clear scene has no Animator");
  return (*clip)["tracks"][0];
}

TEST_F(DataFileFields, AWrongFieldInTheClearScenesClipIsAFaultOfItsFile) {
  const std::pair<std::function<void(json&)>, const char*> cases[] = {
      {[](json& s) { BannerTrack(s)["property"] = nullptr; },
       "property 'clips.Show.tracks[0].property' should be a text, not null"},
      {[](json& s) { BannerTrack(s)["target"] = 7; },
       "property 'clips.Show.tracks[0].target' should be a text, not 7"},
      {[](json& s) { BannerTrack(s)["keys"][1][0] = 1e39; },
       "property 'clips.Show.tracks[0].keys[1][0]' should be a number from"},
      {[](json& s) {
         BannerTrack(s)["keys"][1][1] = {360, "up"};
       },
       "property 'clips.Show.tracks[0].keys[1][1][1]' should be a number, not \"up\""},
      {[](json& s) { BannerTrack(s)["eas"] = "OutCubic"; },
       "property 'clips.Show.tracks[0]': unknown field 'eas'"},
  };
  for (const auto& [damage, expected] : cases) {
    const std::string error = SceneError("ClearScene", damage);
    EXPECT_EQ(error.rfind("Scenes/ClearScene.json: object ", 0), 0u) << error;
    EXPECT_NE(error.find(": Animator: "), std::string::npos) << error;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

// The popup's × renamed to the shop's own back handler: once, the popup loaded and the × left
// the shop. A popup's buttons call into that popup only.
TEST_F(DataFileFields, APopupButtonNamingTheShopsBackIsAFaultOfThePopup) {
  engine::World world;
  ASSERT_EQ(engine::Loader::BuildScene(world, "ShopScene"), std::nullopt);
  engine::GameObject& host = *world.Roots().front();
  const fs::path copies = folder_ / "Copies";
  fs::create_directory(copies);
  json popup = ReadJson(fs::path(MIRUMOA_SOURCE_DIR) / "assets/Prefabs/Popup/Popup_BuyItem.json");
  engine::WriteBytes(copies / "Popup_BuyItem.json", popup.dump());
  engine::Loader::Instance copy = engine::Loader::Instantiate(world, "Copies/Popup_BuyItem", &host);
  ASSERT_NE(copy.object, nullptr) << copy.error;

  std::string text = popup.dump();
  text.replace(text.find("\"OnClickButtonBatsu\""), 20, "\"OnClickButtonBack\"");
  engine::WriteBytes(copies / "Popup_BuyItem.json", text);
  engine::Loader::ForgetFiles();
  copy = engine::Loader::Instantiate(world, "Copies/Popup_BuyItem", &host);
  EXPECT_EQ(copy.object, nullptr);
  EXPECT_EQ(copy.error.rfind("Copies/Popup_BuyItem.json: object ", 0), 0u) << copy.error;
  EXPECT_NE(copy.error.find("/ButtonBatsu: Button: the handler OnClickButtonBack is on "),
            std::string::npos)
      << copy.error;
  ForgetGameState();
}

// Each kind of data file, each kind of wrong field: the message names the file and the path.
TEST_F(DataFileFields, EveryKindOfFileRefusesAWrongFieldNamingFileAndPath) {
  struct Case {
    const char* what;
    std::function<std::string()> load;  // the message, or "" when the file was taken
    const char* file;
    const char* fault;  // with the path of the field, where the file could be parsed
  };
  const fs::path config = folder_ / "game.json";
  const fs::path window = folder_ / "window.json";
  const json shippedConfig = ReadJson(fs::path(MIRUMOA_SOURCE_DIR) / "assets/Config/game.json");
  auto configWith = [&](const std::function<void(json&)>& damage) {
    return [=] {
      json j = shippedConfig;
      damage(j);
      engine::WriteBytes(config, j.dump());
      return GameConfig::Load(config).value_or("");
    };
  };
  auto windowWith = [&](const std::string& text) {
    return [=] {
      engine::WriteBytes(window, text);
      engine::TakeLogLines();
      engine::LoadWindowState(window);
      std::vector<std::string> lines = engine::TakeLogLines();
      return lines.empty() ? std::string() : lines[0];
    };
  };
  const std::string rig =
      R"({"atlas": "Images/None", "bones": [{"name": "root", "rotation": ROTATION}],
          "slots": [], "animations": {"nod": {"bones": {"root": {"rotate":
          [{"time": 0, "angle": 0}, {"time": TIME, "angle": 10}]}}}}})";
  auto skeletonWith = [&](const std::string& rotation, const std::string& time) {
    return [=] {
      std::string text = rig;
      text.replace(text.find("ROTATION"), 8, rotation);
      text.replace(text.find("TIME"), 4, time);
      return engine::anim::ParseSkeleton("Skeletons/Bad", text).error;
    };
  };
  auto title = [&](const std::function<void(json&)>& damage) {
    return [=, this] { return SceneError("TitleScene", damage); };
  };
  auto firstImage = [](json& scene) -> json& {
    std::function<json*(json&)> find = [&](json& node) -> json* {
      if (node.is_object() && node.value("type", "") == "Image") return &node;
      if (node.is_structured())
        for (json& child : node)
          if (json* found = find(child)) return found;
      return nullptr;
    };
    return *find(scene);
  };
  const Case cases[] = {
      {"configuration: null for a text",
       configWith([](json& j) { j["URL"]["GetTwitterURL"] = nullptr; }), "game.json",
       "URL.GetTwitterURL should be a text"},
      {"configuration: unknown field", configWith([](json& j) { j["URL"]["Shop"] = "x"; }),
       "game.json", "URL.Shop is not a field"},
      {"window: null",
       windowWith(R"({"x": null, "y": 2, "width": 400, "height": 700, "fullscreen": false})"),
       "window.json", "\"x\" is not a whole number"},
      {"window: beyond any number a window has",
       windowWith(R"({"x": 1, "y": 2, "width": 1e39, "height": 700, "fullscreen": false})"),
       "window.json", "\"width\" is out of range"},
      // A number too large for any type is no JSON the parser takes.
      {"window: non-finite",
       windowWith(R"({"x": 1, "y": 2, "width": 400, "height": 1e400, "fullscreen": false})"),
       "window.json", "not a JSON object"},
      {"skeleton: beyond a float", skeletonWith("1e39", "1"), "Skeletons/Bad.json",
       "bones[0].rotation should be a number from"},
      {"skeleton: non-finite", skeletonWith("0", "1e400"), "Skeletons/Bad.json", "not valid JSON"},
      {"skeleton: wrong type", skeletonWith("\"left\"", "1"), "Skeletons/Bad.json",
       "bones[0].rotation should be a number, not \"left\""},
      {"scene: null for a colour", title([&](json& s) { firstImage(s)["color"] = nullptr; }),
       "Scenes/TitleScene.json", "property 'color' should be a colour"},
      {"scene: beyond a float", title([&](json& s) {
         firstImage(s)["border"] = {0, 0, 0, 1e39};
       }),
       "Scenes/TitleScene.json", "property 'border[3]' should be a number from"},
      {"scene: null in a rect's pair", title([](json& s) {
         s["objects"][0]["rect"]["size"] = {1, nullptr};
       }),
       "Scenes/TitleScene.json", "rect: property 'size[1]' should be a number, not null"},
      {"scene: unknown field", title([&](json& s) { firstImage(s)["colour"] = "#ffffffff"; }),
       "Scenes/TitleScene.json", "unknown property 'colour'"},
  };
  for (const Case& c : cases) {
    const std::string message = c.load();
    EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << c.what << ": " << message;
  }
}

}  // namespace
}  // namespace mirumoa
