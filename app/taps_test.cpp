// Every tap lands where the player aims, on every screen and popup: each shown object that takes
// taps, with nothing drawn over its middle, takes a finger's tap there through the touch path; and
// a popup's buttons, tapped twice 0.15 s apart, never let the second tap through to the screen
// behind the popup.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/fake_devices.h"
#include "core/recovery_time.h"
#include "core/save_keys.h"
#include "core/user_data.h"
#include "engine/device/asset_path.h"
#include "engine/input/button.h"
#include "engine/input/input_system.h"
#include "engine/input/scroll_view.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"
#include "ui/popup_touch_guard.h"

namespace mirumoa {
namespace {

constexpr double kFrame = 1.0 / 60;

bool Within(const engine::GameObject& o, const engine::GameObject& root) {
  for (const engine::GameObject* up = &o; up; up = up->Parent())
    if (up == &root) return true;
  return false;
}

bool TakesTaps(const engine::GameObject& o) {
  for (const auto& c : o.Components())
    if (auto* h = dynamic_cast<engine::PointerHandler*>(c.get());
        h && c->IsActiveAndEnabled() && h->Handles(engine::PointerEventKind::kClick))
      return true;
  return false;
}

// The object a finger's tap on `hit` goes to: it or the nearest parent that takes taps.
engine::GameObject* TapOwner(engine::GameObject* hit) {
  for (engine::GameObject* o = hit; o; o = o->Parent())
    if (TakesTaps(*o)) return o;
  return nullptr;
}

// How each tap ended, as the touch path reports it.
struct Tap {
  uint64_t clicked = 0;
  std::string name, refusal;
  bool behindPopup = false;  // it clicked something drawn behind the scene's popup host
};

class TapLog : public engine::PointerWatcher {
 public:
  explicit TapLog(engine::World& world) : world_(world) {}
  void OnTouchDown(engine::Vec2, double) override {}
  void OnTouchMove(engine::Vec2, double) override {}
  void OnTouchUp(engine::Vec2, double) override {}
  void OnTap(const engine::GameObject* clicked, const std::string& refusal) override {
    Tap tap{clicked ? clicked->Id() : 0, clicked ? clicked->Name() : "", refusal};
    if (const engine::GameObject* host = world_.Find("Popup"); host && clicked)
      tap.behindPopup = !Within(*clicked, *host) && engine::DrawnBefore(*clicked, *host);
    taps.push_back(tap);
  }
  std::vector<Tap> taps;

 private:
  engine::World& world_;
};

// A new game, started as the app starts it, for one tap.
class Game {
 public:
  explicit Game(FakeDevices& devices) : devices_(devices) {
    engine::Screen::SetSize({720, 1280});
    RegisterGameComponents();
    ForgetGameState();
    devices_.store.DeleteAll();
    world.SetSceneBuilder(engine::Loader::BuildScene);
    input.AddWatcher(&log);
  }
  ~Game() {
    input.RemoveWatcher(&log);
    ForgetGameState();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      devices_.clock.Advance(kFrame);
      devices_.audio.Advance(kFrame);
      world.Tick(kFrame);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  // The title, then the scene; a moment passes, as a player's eye needs.
  void Open(const std::string& scene) {
    StartGame(world);
    Frames(3);
    if (scene != "TitleScene") world.LoadScene(scene);
    Seconds(1);
  }
  void OpenPopup(const std::string& name) {
    world.Find("Popup")->GetComponent<PopupController>()->OpenPopup(name);
    Seconds(0.2);
  }
  void Press(engine::Vec2 at) { input.PointerDown(1, at); }
  void Move(engine::Vec2 at) { input.PointerMove(1, at); }
  void Release(engine::Vec2 at) { input.PointerUp(1, at); }

  engine::World world;
  engine::InputSystem input{world};
  TapLog log{world};

 private:
  FakeDevices& devices_;
};

// A place a player reaches: a scene, perhaps with a popup open over it.
struct Place {
  std::string name;
  std::string scene;
  std::function<void()> before;     // the save and shared state it is reached with
  std::string popup;                // the template opened over the scene, if any
  std::function<void(Game&)> then;  // what the player does on it first (a flick, a button)
};

void Reach(Game& game, const Place& place) {
  UserData::SetFlag(key::kTutorialEnd, true);
  UserData::SetFlag(key::kDefaultValue, true);
  if (place.before) place.before();
  game.Open(place.scene);
  if (!place.popup.empty()) game.OpenPopup(place.popup);
  if (place.then) {
    place.then(game);
    game.Seconds(1);
    game.log.taps.clear();
  }
}

// The shown objects that take taps, below `root` or anywhere, in drawing order.
std::vector<engine::GameObject*> Tappable(const engine::World& world,
                                          const engine::GameObject* root = nullptr) {
  std::vector<engine::GameObject*> found;
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (TakesTaps(o) && (!root || Within(o, *root))) found.push_back(&o);
    for (const auto& child : o.Children()) visit(*child);
  };
  for (engine::Canvas* canvas : engine::Canvas::InDrawingOrder(world)) visit(canvas->gameObject());
  return found;
}

// Where a finger would tap the object: its middle, when that is on the screen and not masked.
std::optional<engine::Vec2> FingerOn(const engine::GameObject& o) {
  std::optional<engine::Vec2> at = engine::ScreenCentre(o);
  if (!at || at->x < 0 || at->y < 0 || at->x > 720 || at->y > 1280) return std::nullopt;
  for (const engine::GameObject* up = o.Parent(); up; up = up->Parent())
    if (engine::MasksChildren(*up) && !engine::ContainsScreenPoint(*up, *at)) return std::nullopt;
  return at;
}

void SetShopRows() {
  UserData::SetInt(key::kCoin, 100000);
}

// A growth on a place, as the grow start popup leaves it: seed 1 with animal 1 makes plant 1,
// seed 3 with animal 1 plant 3.
void Growing(int place, int plant, bool grown) {
  UserData::SetInt(key::kGrowPlantNumber(place), plant);
  UserData::SetInt(key::kUseSeedNumber(place), plant);
  UserData::SetInt(key::kUseAnimalNumber(place), 1);
  UserData::SetInt(key::kGrowSeconds(place), 3600);
  UserData::SetInt(key::kPlantStep(place), grown ? 4 : 1);
  UserData::SetFlag(key::kGrowFinish(place), grown);
  UserData::SetFlag(key::kGrowCultivating(place), true);
  UserData::SetTime(key::kGrowStartDT(place), LocalNow());
}

void CatAway() {
  UserData::SetAdventureState(AdventureState::kNow);
  UserData::SetTime(key::kAdventureStartTime, LocalNow());
  UserData::SetInt(key::kAdventureRecoveryUnitSeconds, 10800);
}

// A finger drawn quickly to the left across the middle of the screen: the garden's next screen.
void FlickLeft(Game& game) {
  game.Press({510, 640});
  for (int i = 1; i <= 6; ++i) {
    game.Frames(1);
    game.Move({510.f - 50 * i, 640});
  }
  game.Release({210, 640});
}
void FlickLeftTwice(Game& game) {
  FlickLeft(game);
  game.Seconds(1);
  FlickLeft(game);
}

void TapButton(Game& game, const std::string& name) {
  const engine::Vec2 at = *engine::ScreenCentre(*game.world.Find(name));
  game.Press(at);
  game.Frames(1);
  game.Release(at);
}

std::vector<Place> Scenes() {
  auto busy = [] {
    Growing(1, 3, true);
    Growing(2, 1, false);
    CatAway();
  };
  return {
      {"the title", "TitleScene", nullptr, "", nullptr},
      {"the garden", "GameScene", nullptr, "", nullptr},
      {"the garden at the tutorial's start", "GameScene",
       [] { UserData::SetFlag(key::kTutorialEnd, false); }, "", nullptr},
      {"the garden with the cat away", "GameScene", busy, "", nullptr},
      {"the garden's first place, empty", "GameScene", nullptr, "", FlickLeft},
      {"the garden's first place, grown", "GameScene", busy, "", FlickLeft},
      // The second place once it is bought.
      {"the garden's second place, empty", "GameScene",
       [] { UserData::SetFlag(key::kOpenItem(20), true); }, "", FlickLeftTwice},
      {"the garden's second place, growing", "GameScene",
       [busy] {
         busy();
         UserData::SetFlag(key::kOpenItem(20), true);
       },
       "", FlickLeftTwice},
      {"the shop", "ShopScene", SetShopRows, "", nullptr},
      {"the shop in the tutorial", "ShopScene", [] { UserData::SetFlag(key::kTutorialEnd, false); },
       "", nullptr},
      {"the menu", "MenuScene", nullptr, "", nullptr},
      // The clip on the first page of the how-to view takes taps.
      {"the how-to view", "MenuScene", nullptr, "",
       [](Game& game) { TapButton(game, "ButtonHowTo"); }},
      {"the seeds", "ListSeedScene", [] { UserData::SetFlag(key::kOpenSeed(2), true); }, "",
       nullptr},
      {"the items", "ListItemScene", [] { UserData::SetFlag(key::kOpenItem(2), true); }, "",
       nullptr},
      {"the plants", "ListPlantScene", [] { UserData::SetFlag(key::kOpenPlant(2), true); }, "",
       nullptr},
      {"the animals", "ListAnimalScene", [] { UserData::SetFlag(key::kOpenAnimal(2), true); }, "",
       nullptr},
      {"the picture book", "DictionaryScene", [] { UserData::SetFlag(key::kOpenPlant(2), true); },
       "", nullptr},
      {"the ending", "ClearScene", nullptr, "", nullptr},
  };
}

// Every popup template, over the screen a player opens it from, in the state that opens it.
std::vector<Place> Popups() {
  auto common = [] {
    UserData::SetFlag(key::kOpenItem(2), true);
    UserData::SetFlag(key::kOpenSeed(1), true);
    UserData::SetInt(key::kSeedCount(1), 100000);
    UserData::SetFlag(key::kOpenAnimal(1), true);
    UserData::SetFlag(key::kOpenSeed(2), true);
    UserData::SetFlag(key::kOpenAnimal(2), true);
    UserData::SetFlag(key::kOpenPlant(2), true);
    Growing(1, 3, true);
    Growing(2, 1, false);
    UserData::SetInt(key::kGetSeedNumber, 3);
    UserData::SetInt(key::kCoin, 100000);
    UserData::selectPlaceNumber = 1;
    UserData::itemType = "stage";
    UserData::useSeedNumber = 3;
    UserData::useAnimalNumber = 1;
    UserData::useFertilizerNumber = 1;
    UserData::selectDetailNumber = 2;
    UserData::openAnimalNumber = 2;
  };
  std::vector<Place> places;
  for (const char* name : popup::kAll) {
    if (!engine::ResolveAsset(std::string("Prefabs/Popup/") + name, {".json"})) continue;
    const std::string popup = name;
    std::string scene = "GameScene";
    if (popup.starts_with("Popup_Detail")) scene = "List" + popup.substr(12) + "Scene";
    for (const char* shop : {popup::kBuyItem, popup::kBuyItemAfter, popup::kNoMoney,
                             popup::kGetFertilizer, popup::kGetFertilizerAfter, popup::kNewItem})
      if (popup == shop) scene = "ShopScene";
    // What only some popups are opened for: the cat away, a place still growing.
    std::function<void()> extra = [] {};
    if (popup == popup::kAdventureReturn) extra = CatAway;
    if (popup == popup::kGrowShortened) extra = [] { UserData::selectPlaceNumber = 2; };
    places.push_back({popup + " over " + scene, scene,
                      [common, extra] {
                        common();
                        extra();
                      },
                      popup, nullptr});
  }
  return places;
}

class Taps : public ::testing::Test {
 protected:
  FakeDevices devices_;
};

TEST_F(Taps, EveryShownObjectThatTakesTapsTakesAFingersTapOnItsMiddle) {
  std::vector<Place> places = Scenes();
  for (Place& p : Popups()) places.push_back(p);
  int tapped = 0;
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    size_t count = 0;
    {
      Game game(devices_);
      Reach(game, place);
      count = Tappable(game.world).size();
    }
    // Each tap on a new game, so that no tap finds what another left.
    for (size_t i = 0; i < count; ++i) {
      Game game(devices_);
      Reach(game, place);
      std::vector<engine::GameObject*> objects = Tappable(game.world);
      ASSERT_EQ(objects.size(), count) << "the same place each time";
      engine::GameObject& target = *objects[i];
      SCOPED_TRACE(target.Name());
      std::optional<engine::Vec2> finger = FingerOn(target);
      if (!finger) continue;  // scrolled or moved out of sight: no finger reaches it
      engine::GameObject* hit = game.input.Raycast(*finger);
      if (TapOwner(hit) != &target) {
        // Covered by what is drawn over it, or else a fault: nothing covers its middle, yet a
        // finger there goes elsewhere.
        const bool covered = hit && !Within(*hit, target) && engine::DrawnBefore(target, *hit);
        EXPECT_TRUE(covered) << "a finger on its middle reaches "
                             << (hit ? hit->Name() : "nothing");
        continue;
      }
      game.Press(*finger);
      game.Frames(1);
      game.Release(*finger);
      ASSERT_EQ(game.log.taps.size(), 1u);
      const Tap& tap = game.log.taps.front();
      EXPECT_EQ(tap.refusal, "");
      EXPECT_EQ(tap.name, target.Name());
      ++tapped;
      game.Frames(2);  // what the tap set off, so that a fault in it is logged here
    }
  }
  EXPECT_GT(tapped, 0);
}

TEST_F(Taps, ASecondTapOnAPopupsButtonNeverReachesTheScreenBehindIt) {
  for (const Place& place : Popups()) {
    SCOPED_TRACE(place.name);
    // The popup's own buttons (OK, x, its actions), not the rows of its lists.
    std::vector<std::string> names;
    {
      Game game(devices_);
      Reach(game, place);
      const engine::GameObject& host = *game.world.Find("Popup");
      for (engine::GameObject* o : Tappable(game.world, &host)) {
        bool row = false;
        for (const engine::GameObject* up = o; up && !row; up = up->Parent())
          row = up->GetComponent<engine::ScrollView>() != nullptr;
        if (!row && o->GetComponent<engine::Button>() && FingerOn(*o)) names.push_back(o->Name());
      }
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      Game game(devices_);
      Reach(game, place);
      engine::GameObject* host = game.world.Find("Popup");
      std::vector<engine::GameObject*> buttons;
      for (engine::GameObject* o : Tappable(game.world, host))
        if (o->Name() == name) buttons.push_back(o);
      ASSERT_FALSE(buttons.empty());
      const engine::Vec2 finger = *FingerOn(*buttons.front());
      // Two taps 0.15 s apart, press to press, at the same spot.
      game.Press(finger);
      game.Frames(1);
      game.Release(finger);
      game.Frames(8);
      game.Press(finger);
      game.Frames(1);
      game.Release(finger);
      game.Seconds(0.6);
      for (const Tap& tap : game.log.taps)
        EXPECT_FALSE(tap.behindPopup) << tap.name << " behind the popup took a tap";
    }
  }
}

}  // namespace
}  // namespace mirumoa
