/*
 * Tests the world, its components, routines and data files together, by running real frames with
 * Tick and comparing what came of them. Each test writes the JSON it needs into a temporary asset
 * folder, lets the Loader build from it directly or through LoadScene, and then looks at the
 * objects, the logged lines or the shared event list. The order of steps matters throughout: scene
 * loads and destruction take effect in Tick, and a file that is written again has to be forgotten
 * by the Loader before it is read anew.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/named_colours.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"

namespace engine {
namespace {

// Shared by the Recorders of all objects, so it shows the order of calls across them; it outlives
// a test, which is why SetUp empties it.
std::vector<std::string> events;

// Writes each lifecycle call to the event list as "tag:call". Components made in code start with
// the tag "r"; those from data files get theirs in Configure.
class Recorder : public Component {
 public:
  Recorder() {
    // Gives Buttons in the test data a handler to name: a load fails when no component has the
    // handler that onClick asks for.
    AddHandler("OnClickPing",
               [this](const std::string& arg) { events.push_back(tag + ":ping " + arg); });
  }
  std::string tag = "r";
  // Asking for "tag" is also what makes it a known property; a key such as "colour", which nobody
  // asks for, fails the load.
  void Configure(Properties& p) override { tag = p.String("tag").value_or(tag); }

 protected:
  void Awake() override { events.push_back(tag + ":awake"); }
  void OnEnable() override { events.push_back(tag + ":enable"); }
  void Start() override { events.push_back(tag + ":start"); }
  void Update() override { events.push_back(tag + ":update"); }
  void OnDisable() override { events.push_back(tag + ":disable"); }
  void OnDestroy() override { events.push_back(tag + ":destroy"); }
};

// Gives each test an empty asset folder, a fresh world and the component types that its data files
// name.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("scene_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Scenes");
    std::filesystem::create_directories(dir_ / "Prefabs");
    SetAssetRoot(dir_);
    // The Loader keeps parsed files beyond the life of one test, so they are dropped before new
    // ones are written.
    Loader::ForgetFiles();
    ComponentRegistry::Register<Recorder>("Recorder");
    ComponentRegistry::Register<Button>("Button");
    // Connects LoadScene to the Loader, so the tests below go through the same path for a load as
    // for its errors.
    world_.SetSceneBuilder(Loader::BuildScene);
    TakeLogLines();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& relative, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it.
    std::ofstream(dir_ / relative) << text;
  }
  std::filesystem::path dir_;
  World world_;
};

// Follows one component below a parent from creation to destruction, with each step caused by the
// parent to show that it reaches the child.
TEST_F(SceneTest, LifecycleRunsInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  GameObject& parent = world_.CreateObject("Parent");
  GameObject& child = world_.CreateObject("Child", &parent);
  // Awake and OnEnable run inside AddComponent, before the tag can be set, while Start waits for
  // the first Tick and comes just before the first Update.
  child.AddComponent<Recorder>()->tag = "c";
  EXPECT_EQ(events, (std::vector<std::string>{"r:awake", "r:enable"}));  // tag set after Awake
  events.clear();
  world_.Tick(1 / 60.0);
  EXPECT_EQ(events, (std::vector<std::string>{"c:start", "c:update"}));
  events.clear();
  parent.SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"c:disable"}));
  world_.Tick(1 / 60.0);
  parent.SetActive(true);
  // Drops what hiding, the hidden frame and showing again left behind, so that only the
  // destruction is compared.
  events.clear();
  parent.Destroy();
  EXPECT_NE(world_.Find("Child"), nullptr) << "destroyed objects stay until the frame ends";
  world_.Tick(1 / 60.0);
  // There is no "c:update" here: a destroyed object gets no further Update in the frame that
  // removes it.
  EXPECT_EQ(events, (std::vector<std::string>{"c:disable", "c:destroy"}));
  EXPECT_EQ(world_.Find("Child"), nullptr);
}

// Writes 1 at its start, 2 one frame later and 3 after a timed wait, so the length of the list
// tells how far it has come.
Routine Steps(std::vector<int>& out) {
  out.push_back(1);
  co_await NextFrame();
  out.push_back(2);
  co_await WaitSeconds(0.05);
  out.push_back(3);
}

// Wraps Steps between 0 and 4, to show where control passes into an awaited routine and back.
Routine Outer(std::vector<int>& out) {
  out.push_back(0);
  co_await Steps(out);
  out.push_back(4);
}

// Counts the frames a nested routine takes, including the step from the inner routine back to the
// outer one.
TEST_F(SceneTest, RoutinesRunTheirFirstStepAtOnceAndThenOncePerFrame) {
  auto* c = world_.CreateObject("O").AddComponent<Recorder>();
  // The routines keep a reference to this vector, so it has to live until their last step.
  std::vector<int> out;
  // Started between frames, as a tap would start it: that belongs to the coming frame, so the
  // next step waits for the one after.
  RoutineId id = c->StartRoutine(Outer(out));
  // Starting runs Outer up to the first wait, which lies inside Steps, hence both 0 and 1 before
  // any Tick.
  EXPECT_EQ(out, (std::vector<int>{0, 1}));
  world_.Tick(1 / 60.0);
  EXPECT_EQ(out, (std::vector<int>{0, 1}));
  world_.Tick(1 / 60.0);
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
  // The wait of 0.05 s began in the Tick that wrote 2. A frame is about 0.0167 s, so after these
  // two frames one more is still to come.
  world_.Tick(1 / 60.0);
  world_.Tick(1 / 60.0);
  EXPECT_EQ(out.size(), 3u) << "0.05 s is three frames";
  world_.Tick(1 / 60.0);
  // 3 and 4 arrive in the same frame: when Steps ends, Outer goes on at once instead of waiting
  // for another Tick.
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(c->IsRunning(id));
}

// Hiding ends a routine rather than pausing it: after the object is shown again, the next Tick
// adds no 2.
TEST_F(SceneTest, RoutinesStopWhenTheirObjectIsHidden) {
  GameObject& o = world_.CreateObject("O");
  auto* c = o.AddComponent<Recorder>();
  std::vector<int> out;
  c->StartRoutine(Steps(out));
  o.SetActive(false);
  world_.Tick(1 / 60.0);
  o.SetActive(true);
  world_.Tick(1 / 60.0);
  EXPECT_EQ(out, (std::vector<int>{1}));
}

// LoadScene only asks for the change. InA can still be found after the call, and the next Tick
// swaps the scenes.
TEST_F(SceneTest, SceneLoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  Write("Scenes/A.json", R"({"objects": [{"name": "InA"}]})");
  Write("Scenes/B.json",
        R"({"objects": [{"name": "InB", "components": [{"type": "Recorder", "tag": "b"}]}]})");
  world_.LoadScene("A");
  world_.Tick(1 / 60.0);
  // Keeper comes from code and is marked to outlive the load, so it stays while InA, a plain
  // object of scene A, goes.
  world_.CreateObject("Keeper").DontDestroyOnLoad();
  world_.LoadScene("B");
  EXPECT_NE(world_.Find("InA"), nullptr);
  world_.Tick(1 / 60.0);
  EXPECT_EQ(world_.ActiveScene(), "B");
  EXPECT_EQ(world_.Find("InA"), nullptr);
  EXPECT_NE(world_.Find("InB"), nullptr);
  EXPECT_NE(world_.Find("Keeper"), nullptr);
}

// Loads one bad file after another over a good scene. Each must log its exact message and leave
// the good scene active with its object.
TEST_F(SceneTest, BadDataFilesAreErrorsThatNameTheFileAndKeepTheScene) {
  // Gives only the beginning that all the messages share; the loop below compares the full texts.
  ExpectLoggedError("scene load failed: ");
  Write("Scenes/Good.json", R"({"objects": [{"name": "Here"}]})");
  Write("Scenes/Malformed.json", R"({"objects": [)");
  Write("Scenes/UnknownComponent.json",
        R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  Write("Scenes/UnknownProperty.json",
        R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "colour": 1}]}]})");
  Write("Scenes/MissingTemplate.json", R"({"objects": [{"template": "Prefabs/Gone"}]})");
  Write(
      "Scenes/UnknownHandler.json",
      R"({"objects": [{"name": "B", "components": [{"type": "Button", "onClick": "OnClickNowhere"}]}]})");
  // Far deeper than any stack allows a walk through, and a value far too long to repeat.
  const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
  Write("Scenes/Deep.json", R"({"objects": [)" + deep + "]}");
  // 200 levels stay below the limit of 256 even with the levels around them, so this file gets
  // past the depth check and fails at the property instead.
  const std::string nested = std::string(200, '[') + std::string(200, ']');
  Write("Scenes/NotAnObject.json", R"({"objects": [{"name": "P", "children": [5]}]})");
  Write("Scenes/DeepProperty.json",
        R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "tag": )" + nested +
            "}]}]}");
  // Left open here; the bracket that closes it comes with the text put after it in the file.
  std::string wide = "[0";
  for (int i = 0; i < 100'000; ++i) wide += ",0";
  Write("Scenes/WideProperty.json",
        R"({"objects": [{"name": "X", "components": [{"type": "Recorder", "tag": )" + wide +
            "]}]}]}");
  // A wrong value is quoted up to 60 characters and then cut with "…", here 60 opening brackets.
  const std::string deepMessage = "Scenes/DeepProperty.json: object X: Recorder: property 'tag' " +
                                  std::string("should be a text, not ") + std::string(60, '[') +
                                  "…";
  std::string wideMessage =
      "Scenes/WideProperty.json: object X: Recorder: property 'tag' should be a text, not [";
  // Makes the same 60 characters for the wide value: "[", then 29 times "0," for 58, then a last
  // "0".
  for (int i = 0; i < 29; ++i) wideMessage += "0,";
  wideMessage += "0…";
  world_.LoadScene("Good");
  world_.Tick(1 / 60.0);
  // Pairs a scene with its message, which starts with the file at fault. For MissingTemplate that
  // is the template, not the scene that uses it.
  const std::pair<const char*, const char*> cases[] = {
      {"Deep", "Scenes/Deep.json: nested more than 256 levels deep, at /objects/0/0/0/0/0/0/0/…"},
      {"DeepProperty", deepMessage.c_str()},
      {"NotAnObject",
       "Scenes/NotAnObject.json: object P: a child: an object should be a JSON object, not 5"},
      {"WideProperty", wideMessage.c_str()},
      {"Malformed", "Scenes/Malformed.json: not valid JSON"},
      {"UnknownComponent", "Scenes/UnknownComponent.json: object X: unknown component 'Nope'"},
      {"UnknownProperty",
       "Scenes/UnknownProperty.json: object X: Recorder: unknown property 'colour'"},
      {"MissingTemplate", "Prefabs/Gone.json: no such file among the assets"},
      {"UnknownHandler",
       "Scenes/UnknownHandler.json: object B: Button: no component has the handler OnClickNowhere"},
      {"Absent", "Scenes/Absent.json: no such file among the assets"},
  };
  for (auto [scene, message] : cases) {
    // Empties the log, so that the last line read below belongs to this scene and not to the one
    // before.
    TakeLogLines();
    world_.LoadScene(scene);
    world_.Tick(1 / 60.0);
    EXPECT_EQ(world_.ActiveScene(), "Good") << scene;
    EXPECT_NE(world_.Find("Here"), nullptr) << scene;
    auto lines = TakeLogLines();
    // Ends the test here when nothing was logged, since back() may not be called on an empty
    // vector.
    ASSERT_FALSE(lines.empty()) << scene;
    EXPECT_EQ(lines.back(), std::string("scene load failed: ") + message);
    // CheckScene gives the same message without "scene load failed: ", which is added only where a
    // real load is logged.
    EXPECT_EQ(Loader::CheckScene(world_, scene), std::optional<std::string>(message));
  }
  // A check builds nothing into the world.
  EXPECT_EQ(Loader::CheckScene(world_, "Good"), std::nullopt);
  // One Here is the object loaded before the loop; a second would mean that CheckScene had left
  // its own build in the world.
  EXPECT_EQ(world_.FindAll("Here").size(), 1u);
}

// Covers both outcomes of Instantiate: an object under the given parent, or a null object with the
// error text.
TEST_F(SceneTest, TemplatesInstantiateAsClonesWithTheirOverrides) {
  // A template file holds its single root under "object", where a scene file has a list under
  // "objects".
  Write("Prefabs/Box.json", R"({"object": {"name": "Box", "children": [{"name": "Lid"}]}})");
  GameObject& host = world_.CreateObject("Host");
  auto made = Loader::Instantiate(world_, "Prefabs/Box", &host);
  ASSERT_NE(made.object, nullptr) << made.error;
  EXPECT_EQ(made.object->Name(), "Box(Clone)");
  EXPECT_NE(host.Find("Box(Clone)/Lid"), nullptr);
  auto missing = Loader::Instantiate(world_, "Prefabs/Nothing", &host);
  EXPECT_EQ(missing.object, nullptr);
  EXPECT_EQ(missing.error, "Prefabs/Nothing.json: no such file among the assets");
}

// Row contains Icon as a template of its own, so an override for "Icon/Recorder" has to pass
// through Row before it reaches the component it changes.
TEST_F(SceneTest, TemplateInstancesOverrideTheirComponentsPropertiesDownToNestedTemplates) {
  ExpectLoggedError("scene load failed: Scenes/Faulty.json");
  Write("Prefabs/Icon.json",
        R"({"object": {"name": "Icon", "components": [{"type": "Recorder", "tag": "icon"}]}})");
  Write("Prefabs/Row.json", R"({"object": {"name": "Row",
    "components": [{"type": "Recorder", "tag": "row"}],
    "children": [{"name": "Label", "components": [{"type": "Recorder", "tag": "label"}]},
                 {"template": "Prefabs/Icon"}]}})");
  // Row1 uses every kind of override, Row2 a single one and Row3 none, so a change that leaked
  // from one use into the next would show.
  Write("Scenes/List.json", R"({"objects": [
    {"template": "Prefabs/Row", "name": "Row1",
     "overrides": {"Recorder": {"tag": "first"}, "Label/Recorder": {"tag": "one"},
                   "Icon/Recorder": {"tag": "star"}, "Label/rect": {"size": [40, 20]},
                   "Label/children": [{"name": "Note"}], "Icon/children": [{"name": "Badge"}],
                   "Label/components": [{"type": "Button", "onClick": "OnClickPing"}]}},
    {"template": "Prefabs/Row", "name": "Row2", "overrides": {"Label/Recorder": {"tag": "two"}}},
    {"template": "Prefabs/Row", "name": "Row3"}]})");
  world_.LoadScene("List");
  world_.Tick(1 / 60.0);
  // Splits the path at its first slash: "Row1/Label" gives the root "Row1", looked up in the
  // world, and "Label", looked up below it.
  auto tag = [this](const char* path) {
    std::string root(path, std::string_view(path).find('/'));
    GameObject* o = world_.Find(root);
    if (o && root != path) o = o->Find(std::string(path).substr(root.size() + 1));
    return o ? o->GetComponent<Recorder>()->tag : "missing";
  };
  EXPECT_EQ(tag("Row1/Label"), "one");
  EXPECT_EQ(tag("Row1/Icon"), "star");
  EXPECT_EQ(world_.Find("Row1")->GetComponent<Recorder>()->tag, "first");
  EXPECT_EQ(world_.Find("Row1")->Find("Label")->transform().SizeDelta(), (Vec2{40, 20}));
  EXPECT_NE(world_.Find("Row1")->Find("Label/Note"), nullptr);
  EXPECT_NE(world_.Find("Row1")->Find("Icon/Badge"), nullptr) << "handed on to the inner template";
  EXPECT_NE(world_.Find("Row1")->Find("Label")->GetComponent<Button>(), nullptr);
  EXPECT_EQ(tag("Row1/Label"), "one") << "an added component comes after the template's own";
  // All three rows come from the same parsed file, so what Row1 added must not have been written
  // into it.
  EXPECT_EQ(world_.Find("Row2")->Find("Label/Note"), nullptr);
  EXPECT_EQ(world_.Find("Row2")->Find("Label")->GetComponent<Button>(), nullptr);
  EXPECT_EQ(tag("Row2/Label"), "two");
  EXPECT_EQ(tag("Row2/Icon"), "icon");
  EXPECT_EQ(tag("Row3/Label"), "label") << "the template itself is unchanged";

  // Pairs an "overrides" value with its message. A wrong address is reported against the overrides
  // of Bad, but a wrong property or field under the path of the object it lands on, such as
  // Bad/Icon.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"Lid/Recorder": {"tag": "x"}})",
       "object Bad: overrides: Lid/Recorder: no object Lid in Prefabs/Row"},
      {R"({"Label/Button": {"onClick": "OnClickPing"}})",
       "object Bad: overrides: Label/Button: no component Button in Prefabs/Row"},
      {R"({"Icon/Recorder": {"colour": 1}})",
       "object Bad/Icon: Recorder: unknown property 'colour'"},
      {R"({"Lid/children": [{"name": "Note"}]})",
       "object Bad: overrides: Lid/children: no object Lid in Prefabs/Row"},
      {R"({"Label/children": {"name": "Note"}})",
       "object Bad: overrides: Label/children should be a list of objects"},
      {R"({"Label/components": {"type": "Button"}})",
       "object Bad: overrides: Label/components should be a list of objects"},
      {R"({"Label/children": [{"name": "Note", "colour": 1}]})",
       "object Bad/Label/Note: unknown field 'colour'"},
      {R"({"Recorder": {"type": "Button"}})",
       "object Bad: overrides: Recorder cannot change a component's type"},
  };
  for (auto [overrides, message] : faults) {
    Write("Scenes/Faulty.json",
          std::string(R"({"objects": [{"template": "Prefabs/Row", "name": "Bad", "overrides": )") +
              overrides + "}]}");
    // Every round writes the same path again; without this the Loader would go on using the text
    // it parsed in the first round.
    Loader::ForgetFiles();
    TakeLogLines();
    world_.LoadScene("Faulty");
    world_.Tick(1 / 60.0);
    auto lines = TakeLogLines();
    ASSERT_FALSE(lines.empty()) << overrides;
    EXPECT_EQ(lines.back(), std::string("scene load failed: Scenes/Faulty.json: ") + message);
  }
}

// Lists sprites from the data alone. SetUp registers no Image type, and none is needed because no
// component is created.
TEST_F(SceneTest, TheSpritesOfAScenesActiveImagesAreListedWithoutBuildingIt) {
  Write("Prefabs/Card.json", R"({"object": {"name": "Card",
    "components": [{"type": "Image", "sprite": "Images/Card"}],
    "children": [{"name": "Face", "components": [{"type": "Image", "sprite": "Images/Face"}]},
                 {"name": "Back", "active": false,
                  "components": [{"type": "Image", "sprite": "Images/Back"}]}]}})");
  Write("Scenes/Table.json", R"({"objects": [
    {"name": "Backdrop", "components": [{"type": "Image", "sprite": "Images/Backdrop"},
                                        {"type": "Recorder"}]},
    {"name": "Hidden", "active": false,
     "components": [{"type": "Image", "sprite": "Images/Hidden"}],
     "children": [{"name": "Inside", "components": [{"type": "Image", "sprite": "Images/In"}]}]},
    {"template": "Prefabs/Card", "name": "Ace", "overrides": {"Face/Image": {"sprite": "Images/AceFace"}}},
    {"template": "Prefabs/Card", "name": "Plain",
     "children": [{"name": "Mark", "components": [{"type": "Image", "sprite": "Images/Mark"}]}]},
    {"template": "Prefabs/Card", "name": "Away", "active": false}]})");
  // The order is that of the data, parents before children, and repeats stay, so Images/Card
  // appears twice. Ace shows its overridden face, Plain adds Mark after the template's own
  // children, and Hidden with its child, both Backs and Away are left out as inactive.
  EXPECT_EQ(Loader::PicturesNamed(world_, "Table"),
            (std::vector<std::string>{"Images/Backdrop", "Images/Card", "Images/AceFace",
                                      "Images/Card", "Images/Face", "Images/Mark"}));
  // The Recorder on Backdrop serves this line: waking it would have added events.
  EXPECT_TRUE(events.empty()) << "nothing was built";
  EXPECT_TRUE(world_.Roots().empty());
  EXPECT_TRUE(Loader::PicturesNamed(world_, "NoSuchScene").empty());
}

// Keeps the colour it was configured with, so a test can read back what the data came to; it stays
// empty when no colour is given.
class Tint : public Component {
 public:
  std::optional<Color> color;
  void Configure(Properties& p) override { color = p.Colour("color"); }
};

TEST_F(SceneTest, ColoursMayBeGivenByTheNamesTheGameRegistered) {
  ComponentRegistry::Register<Tint>("Tint");
  // The names belong to the whole process, so they are dropped here and again at the end of the
  // test.
  NamedColours::Forget();
  ASSERT_TRUE(NamedColours::Register("night", "#0c0a1aa8"));
  EXPECT_FALSE(NamedColours::Register("dawn", "pink")) << "not a colour";
  // The hex value is valid here; it is the name that is refused, because a file that gave it would
  // always mean the colour itself.
  EXPECT_FALSE(NamedColours::Register("#ff00ff00", "#ff00ffff")) << "a name that reads as a colour";
  Write("Prefabs/Pane.json",
        R"({"object": {"name": "Pane", "components": [{"type": "Tint", "color": "night"}]}})");
  GameObject& host = world_.CreateObject("Host");
  // Reads the template anew, makes one instance and returns its colour as hex, or the error text
  // if it could not be made.
  auto pane = [&]() -> std::string {
    Loader::ForgetFiles();
    auto made = Loader::Instantiate(world_, "Prefabs/Pane", &host);
    if (!made.object) return made.error;
    std::string hex = HexColor(*made.object->GetComponent<Tint>()->color);
    made.object->Destroy();
    return hex;
  };
  // Hex survives the trip through floats: a8 is 168, kept as 168 / 255, and rounding 168 / 255 *
  // 255 gives 168 again.
  EXPECT_EQ(pane(), "#0c0a1aa8");
  // One new value for the name restyles every file that gives it.
  ASSERT_TRUE(NamedColours::Register("night", "#000000ff"));
  EXPECT_EQ(pane(), "#000000ff");

  // An expected text that starts with '#' is the colour after loading; any other is the error.
  // "dawn" is unknown because its registration was refused above.
  const std::pair<const char*, const char*> cases[] = {
      {R"("night")", "#000000ff"},
      {R"("#ff000080")", "#ff000080"},
      {R"([1, 0, 0, 1])", "#ff0000ff"},
      {R"("dawn")", "Scenes/Tinted.json: object X: Tint: property 'color': no colour named 'dawn'"},
      {R"("#ff00")",
       "Scenes/Tinted.json: object X: Tint: property 'color' should be a colour \"#rrggbbaa\", a "
       "palette name or [r, g, b, a], not \"#ff00\""},
  };
  for (auto [value, expected] : cases) {
    Write("Scenes/Tinted.json",
          std::string(R"({"objects": [{"name": "X", "components": [{"type": "Tint", "color": )") +
              value + "}]}]}");
    Loader::ForgetFiles();
    std::optional<std::string> error = Loader::CheckScene(world_, "Tinted");
    if (expected[0] == '#') {
      // Stops before the load when the scene has an error, as X would then be missing and could
      // not be read below.
      ASSERT_EQ(error, std::nullopt) << value;
      world_.LoadScene("Tinted");
      world_.Tick(1 / 60.0);
      EXPECT_EQ(HexColor(*world_.Find("X")->GetComponent<Tint>()->color), expected) << value;
    } else {
      EXPECT_EQ(error, std::optional<std::string>(expected)) << value;
    }
  }
  NamedColours::Forget();
}

// Fails in Start, the first point at which a frame runs the component's code, rather than while it
// is being added.
class Faulty : public Component {
 protected:
  void Start() override { throw DataError("no Ring in the row"); }
};

TEST_F(SceneTest, AFaultInAStartIsLoggedAndTheFrameGoesOn) {
  ExpectLoggedError("start of Row failed: no Ring in the row");
  GameObject& row = world_.CreateObject("Row");
  row.AddComponent<Faulty>();
  // Added after Faulty on the same object, so its Start and Update show that the exception held up
  // neither its neighbour nor the frame.
  row.AddComponent<Recorder>();
  world_.Tick(1 / 60.0);
  // Compares the whole log, so a second line for the same failure would also fail the test.
  EXPECT_EQ(TakeLogLines(), std::vector<std::string>{"start of Row failed: no Ring in the row"});
  EXPECT_EQ(events, (std::vector<std::string>{"r:awake", "r:enable", "r:start", "r:update"}));
}

}  // namespace
}  // namespace engine
