// A button's handler is found among the objects of its own data file: a popup's buttons in that
// popup, a scene's among that scene's objects, never on an object that outlives its scene. A
// name found only elsewhere is an error of the file, naming the button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/engine_components.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/save/test_folder.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Answers to the handler names its data gives, counting the calls.
class Handlers : public Component {
 public:
  void Configure(Properties& p) override {
    if (std::optional<JsonReader> names = p.Field("names"))
      for (const JsonReader& name : names->Items())
        AddHandler(name.Text(), [this](const std::string&) { ++calls; });
  }
  int calls = 0;
};

// The shop: a manager with "Back", and a host for popups. The popup has its own "Close".
constexpr const char* kShop = R"({"objects": [
  {"name": "Manager", "components": [{"type": "Handlers", "names": ["Back"]}]},
  {"name": "Canvas", "children": [
    {"name": "BackButton", "components": [{"type": "Button", "onClick": "Back"}]},
    {"name": "Host"}]}]})";

std::string Popup(const std::string& closeCalls) {
  return R"({"object": {"name": "Popup", "components": [{"type": "Handlers", "names": ["Close"]}],
    "children": [{"name": "Window", "children": [
      {"name": "Batsu", "components": [{"type": "Button", "onClick": ")" +
         closeCalls + R"("}]}]}]}})";
}

std::string SceneWithButton(const std::string& calls) {
  return R"({"objects": [{"name": "Button", "components": [{"type": "Button", "onClick": ")" +
         calls + R"("}]}]})";
}

class ButtonHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "Scenes");
    std::filesystem::create_directories(folder_ / "Prefabs");
    SetAssetRoot(folder_.path());
    Loader::ForgetFiles();
    RegisterEngineComponents();
    ComponentRegistry::Register<Handlers>("Handlers");
    Write("Scenes/Shop", kShop);
    ASSERT_EQ(Loader::BuildScene(world_, "Shop"), std::nullopt);
  }
  void TearDown() override { SetAssetRoot(MIRUMOA_ASSET_DIR); }

  void Write(const std::string& path, const std::string& text) {
    WriteBytes(folder_ / (path + ".json"), text);
    Loader::ForgetFiles();
  }
  Button& ButtonOf(const std::string& name) {
    GameObject* o = nullptr;
    for (auto& root : world_.Roots())
      if ((o = root->Name() == name ? root.get() : root->FindDescendant(name))) break;
    return *o->GetComponent<Button>();
  }
  GameObject& Host() { return *world_.Find("Canvas")->Find("Host"); }

  TestFolder folder_;
  World world_;
};

TEST_F(ButtonHandlerTest, AButtonCallsIntoItsOwnFile) {
  // A scene's button reaches another root of its scene.
  ButtonOf("BackButton").OnPointer(PointerEventKind::kClick, {});
  EXPECT_EQ(world_.Find("Manager")->GetComponent<Handlers>()->calls, 1);

  // A popup's button reaches its popup, two copies each their own.
  Write("Prefabs/Popup", Popup("Close"));
  Loader::Instance first = Loader::Instantiate(world_, "Prefabs/Popup", &Host());
  Loader::Instance second = Loader::Instantiate(world_, "Prefabs/Popup", &Host());
  ASSERT_TRUE(first.object && second.object) << first.error << second.error;
  second.object->FindDescendant("Batsu")->GetComponent<Button>()->OnPointer(
      PointerEventKind::kClick, {});
  EXPECT_EQ(first.object->GetComponent<Handlers>()->calls, 0);
  EXPECT_EQ(second.object->GetComponent<Handlers>()->calls, 1);
  EXPECT_TRUE(TakeLogLines().empty());
}

TEST_F(ButtonHandlerTest, AHandlerOnlyElsewhereIsAnErrorOfTheFileNamingTheButton) {
  // A scene kept across loads, with its own handler.
  Write("Scenes/Keeper", R"({"objects": [{"name": "Keeper",
      "components": [{"type": "Handlers", "names": ["Keep"]}]}]})");
  ASSERT_EQ(Loader::BuildScene(world_, "Keeper"), std::nullopt);
  world_.Find("Keeper")->DontDestroyOnLoad();
  // A popup already up in the shop, with its own "Close".
  Write("Prefabs/Popup", Popup("Close"));
  ASSERT_TRUE(Loader::Instantiate(world_, "Prefabs/Popup", &Host()).object);

  struct Case {
    const char* what;
    std::string file;  // a template when under Prefabs/, else a scene
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"a popup's × naming the shop's back", "Prefabs/Popup", Popup("Back"),
       "Prefabs/Popup.json: object Canvas/Host/Popup/Window/Batsu: Button: the handler Back is on "
       "Manager"},
      {"a scene's button naming an open popup's handler", "Scenes/Other", SceneWithButton("Close"),
       "Scenes/Other.json: object Button: Button: the handler Close is on "
       "Canvas/Host/Popup(Clone)"},
      {"a scene's button naming an object that outlives scenes", "Scenes/Other",
       SceneWithButton("Keep"),
       "Scenes/Other.json: object Button: Button: the handler Keep is on "
       "Keeper"},
      {"a name nothing has", "Scenes/Other", SceneWithButton("Nowhere"),
       "Scenes/Other.json: object Button: Button: no component has the handler Nowhere"},
  };
  for (const Case& c : cases) {
    Write(c.file, c.text);
    std::optional<std::string> error;
    if (c.file.rfind("Prefabs/", 0) == 0) {
      Loader::Instance made = Loader::Instantiate(world_, c.file, &Host());
      EXPECT_EQ(made.object, nullptr) << c.what;
      if (!made.object) error = made.error;
    } else {
      error = Loader::CheckScene(world_, "Other");
    }
    ASSERT_TRUE(error) << c.what;
    EXPECT_NE(error->find(c.expected), std::string::npos) << c.what << ": " << *error;
  }
}

}  // namespace
}  // namespace engine
