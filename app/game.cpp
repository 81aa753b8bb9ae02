/*
 * Joins the game's folders to the engine: it makes their component types known by name, loads the
 * boot scene, checks that this scene leads on to the title, and gives the automation driver its
 * game commands. Component types have to be registered before a scene is built, since scene files
 * refer to them by name. For a restart inside one process the class-wide state can be reset, so
 * that the boot scene prepares everything again.
 */
#include "app/game.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/initializer.h"
#include "collection/collection_components.h"
#include "content/content_commands.h"
#include "content/content_components.h"
#include "core/initializer_state.h"
#include "core/state_command.h"
#include "core/user_data.h"
#include "engine/app/engine_components.h"
#include "engine/driver/command_table.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "engine/text/quote.h"
#include "garden/game_manager.h"
#include "garden/garden_components.h"
#include "popups/adventure/adventure_components.h"
#include "popups/grow/grow_components.h"
#include "screens/screen_components.h"
#include "services/ad_controller.h"
#include "services/service_components.h"
#include "shop/shop_components.h"
#include "ui/atlas_sprite.h"
#include "ui/black_out_controller.h"
#include "ui/framework_components.h"
#include "ui/object_controller.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

constexpr const char* kBootScene = "Boot";

// Takes one trailing "(Clone)" off an object's name: "Popup_NoMoney(Clone)", 20 characters, keeps
// its first 13. Other names come back unchanged.
std::string WithoutClone(const std::string& name) {
  const std::string suffix = "(Clone)";
  // The length is tested first because the subtraction is unsigned and would wrap for a name
  // shorter than the suffix.
  if (name.size() >= suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name.substr(0, name.size() - suffix.size());
  return name;
}

}  // namespace

// The tap test calls this for each new game in one process, so registering a name again must stay
// harmless.
void RegisterGameComponents() {
  engine::RegisterEngineComponents();
  engine::ComponentRegistry::Register<Initializer>("Initializer");
  engine::ComponentRegistry::Register<BootManager>("BootManager");
  RegisterContentComponents();
  RegisterFrameworkComponents();
  RegisterServiceComponents();
  RegisterScreenComponents();
  RegisterGardenComponents();
  RegisterGrowComponents();
  RegisterAdventureComponents();
  RegisterShopComponents();
  RegisterCollectionComponents();
}

void StartGame(engine::World& world) {
  world.SetSceneBuilder(engine::Loader::BuildScene);
  world.LoadScene(kBootScene);
}

std::optional<std::string> StartProblem(engine::World& world) {
  // A boot scene that reads is not enough: one that cannot reach the title leaves a blank window
  // for ever. It must prepare the game and open the title, and the title must load.
  auto leadsToTitle = [](const std::vector<std::unique_ptr<engine::GameObject>>& roots)
      -> std::optional<std::string> {
    // Both flags gather over the whole tree, so the two components may sit on different objects at
    // any depth.
    bool prepares = false, opensTitle = false;
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& o) {
      for (const auto& c : o.Components()) {
        prepares |= dynamic_cast<const Initializer*>(c.get()) != nullptr;
        opensTitle |= dynamic_cast<const BootManager*>(c.get()) != nullptr;
      }
      for (const auto& child : o.Children()) visit(*child);
    };
    for (const auto& root : roots) visit(*root);
    if (prepares && opensTitle) return std::nullopt;
    // One missing component is named at a time: with both absent it is the Initializer, and
    // BootManager only once the Initializer is there.
    return std::string("Scenes/") + kBootScene + ".json: it does not lead to the title (no " +
           (prepares ? "BootManager" : "Initializer") + " in it)";
  };
  if (auto problem = engine::Loader::CheckScene(world, kBootScene, leadsToTitle)) return problem;
  // The title is checked only after the boot scene passes, so the first problem found is the one
  // reported.
  return engine::Loader::CheckScene(world, kTitleScene);
}

void ForgetGameState() {
  UserData::ResetSharedState();
  // Initializer::Awake returns at once while this is set, so a restarted world would otherwise get
  // no ad controller, fade overlay or sound set-up.
  InitializerState::isInitialized = false;
  InitializerState::language.clear();
  AdController::Forget();
  GameManager::isPushReload = false;
  Sound::Forget();
  ObjectController::HideDictionary();
}

std::vector<std::string> BackButtons() {
  // An ad covers everything, popups included: its close comes first, as the finger would find
  // it on top (a video closed before its end earns nothing, as a player who gives up).
  return {"AdFullScreenClose", "AdVideoClose", "ButtonBatsu", "ButtonBack"};
}

void RegisterGameCommands(engine::driver::CommandTable& table) {
  using engine::driver::Arguments;
  using engine::driver::Reply;
  // The fields are given as functions, so a flag is read when it is asked for and not fixed at
  // registration.
  RegisterStateField("watchMovie", [] { return StateText(AdController::watchMovie); });
  RegisterStateField("showAd", [] { return StateText(AdController::showAd); });
  RegisterStateField("isBlackOuting", [] { return StateText(BlackOutController::isBlackOuting); });
  RegisterStateField("isPushReload", [] { return StateText(GameManager::isPushReload); });
  RegisterStateCommand(table);
  RegisterContentCommands(table);
  table.Add("popup", [](const Arguments& a) {
    if (!a.empty()) return Reply::Error("usage: popup");
    engine::GameObject* host = engine::World::Current().Find("Popup");
    // A scene without a popup host answers "none", just as a host with nothing open does.
    if (!host) return Reply::Ok("none");
    // Popups being closed stay children until the frame ends; the open one is the newest.
    for (size_t i = host->Children().size(); i-- > 0;) {
      // The index is tested before it is lowered, so three children are visited as 2, 1, 0 and an
      // empty host skips the loop.
      const engine::GameObject& child = *host->Children()[i];
      if (!child.IsDestroyed()) return Reply::Ok(WithoutClone(child.Name()));
    }
    return Reply::Ok("none");
  });
  table.Add("popups", [](const Arguments& a) {
    if (!a.empty()) return Reply::Error("usage: popups");
    // Every popup open now, oldest first: more than one is a fault.
    std::string names;
    // A space goes before each name but the first, so an empty string here means that no popup is
    // open.
    if (engine::GameObject* host = engine::World::Current().Find("Popup"))
      for (const auto& child : host->Children())
        if (!child->IsDestroyed())
          names += (names.empty() ? "" : " ") + WithoutClone(child->Name());
    return Reply::Ok(names.empty() ? "none" : names);
  });
  table.Add("sprite", [](const Arguments& a) {
    if (a.size() != 2) return Reply::Error("usage: sprite PATH NAME");
    AtlasSprite atlas(a[0]);
    auto it = atlas.spriteDic.find(a[1]);
    if (it == atlas.spriteDic.end())
      return Reply::Error("no sprite " + engine::Quote(a[1]) + " in " + engine::Quote(a[0]));
    // The casts below drop fractions: a size of 120.5 by 64 is answered as "120x64".
    engine::Vec2 size = it->second->NativeSize();
    return Reply::Ok(std::to_string(static_cast<int>(size.x)) + "x" +
                     std::to_string(static_cast<int>(size.y)));
  });
}

}  // namespace mirumoa
