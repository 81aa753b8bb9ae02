/*
 * Joins the game to the engine: it registers the component types, starts the first scene, clears
 * state left from an earlier game and adds the commands and state fields that the driver can ask
 * for. Components have to be registered before a scene that names them is built. The state cleared
 * here sits in static members, which the commands also read, so it belongs to the process and not
 * to one world.
 */
#include "core/game.h"

#include <string>

#include "collection/collection_components.h"
#include "content/content_commands.h"
#include "content/content_components.h"
#include "core/initializer.h"
#include "core/state_command.h"
#include "core/user_data.h"
#include "engine/app/engine_components.h"
#include "engine/driver/command_table.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "engine/text/quote.h"
#include "garden/adventure_time_controller.h"
#include "garden/game_manager.h"
#include "garden/grow_plant_time_controller.h"
#include "popups/adventure/adventure_finish_controller.h"
#include "popups/adventure/adventure_return_controller.h"
#include "popups/adventure/adventure_start_controller.h"
#include "popups/adventure/animal_animation.h"
#include "popups/adventure/animal_animation_controller.h"
#include "popups/adventure/cat_animation.h"
#include "popups/adventure/select_animal_controller.h"
#include "popups/grow/bird_controller.h"
#include "popups/grow/coin_controller.h"
#include "popups/grow/grow_components.h"
#include "popups/grow/grow_shortened_controller.h"
#include "popups/grow/notice_controller.h"
#include "screens/clear_manager.h"
#include "screens/end_animation_controller.h"
#include "screens/ending_animation.h"
#include "screens/how_to_view.h"
#include "screens/menu_manager.h"
#include "screens/petal_fall.h"
#include "screens/review_controller.h"
#include "screens/title_manager.h"
#include "screens/tutorial_controller.h"
#include "screens/twinkle.h"
#include "services/ad_controller.h"
#include "services/custom_vp.h"
#include "shop/buy_item_controller.h"
#include "shop/get_fertilizer_controller.h"
#include "shop/shop_list_controller.h"
#include "shop/shop_manager.h"
#include "ui/atlas_sprite.h"
#include "ui/black_out_controller.h"
#include "ui/framework_components.h"
#include "ui/object_controller.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

// Shared by StartGame and StartProblem, so the scene that is checked is the one that gets loaded.
constexpr const char* kBootScene = "Boot";

// Cuts one "(Clone)" from the end of a name: "Shop(Clone)" gives "Shop", while "Shop(Clone)2"
// comes back unchanged. The match is exact, including upper and lower case.
std::string WithoutClone(const std::string& name) {
  const std::string suffix = "(Clone)";
  // The length is tested first because the subtraction below is unsigned. For a name shorter than
  // the seven characters of the suffix it would wrap to a huge position, and compare would throw.
  if (name.size() >= suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    return name.substr(0, name.size() - suffix.size());
  return name;
}

}  // namespace

// The engine's own components and the shared groups go in through their own functions, the single
// types by name below. A new component that scenes use needs a line here or in one of those
// functions.
void RegisterGameComponents() {
  engine::RegisterEngineComponents();
  RegisterContentComponents();
  RegisterFrameworkComponents();
  RegisterCollectionComponents();
  // The string is the name a component is looked up by, and nothing ties it to the class name.
  // Renaming a class leaves scenes working, but changing the string means changing every scene
  // that uses it.
  engine::ComponentRegistry::Register<TitleManager>("TitleManager");
  engine::ComponentRegistry::Register<Twinkle>("Twinkle");
  engine::ComponentRegistry::Register<Initializer>("Initializer");
  engine::ComponentRegistry::Register<BootManager>("BootManager");
  engine::ComponentRegistry::Register<AdController>("AdController");
  engine::ComponentRegistry::Register<AnimalAnimationController>("AnimalAnimationController");
  engine::ComponentRegistry::Register<CatAnimation>("CatAnimation");
  engine::ComponentRegistry::Register<GameManager>("GameManager");
  engine::ComponentRegistry::Register<GrowPlantTime1Controller>("GrowPlantTime1Controller");
  engine::ComponentRegistry::Register<GrowPlantTime2Controller>("GrowPlantTime2Controller");
  engine::ComponentRegistry::Register<AdventureTimeController>("AdventureTimeController");
  engine::ComponentRegistry::Register<TutorialController>("TutorialController");
  engine::ComponentRegistry::Register<TutorialStep>("TutorialStep");
  engine::ComponentRegistry::Register<BirdController>("BirdController");
  engine::ComponentRegistry::Register<AdventureStartController>("AdventureStartController");
  engine::ComponentRegistry::Register<ChangeDestinationController>("ChangeDestinationController");
  engine::ComponentRegistry::Register<NotSelectDestinationController>(
      "NotSelectDestinationController");
  engine::ComponentRegistry::Register<AdventureReturnController>("AdventureReturnController");
  engine::ComponentRegistry::Register<AdventureFinishController>("AdventureFinishController");
  engine::ComponentRegistry::Register<OpenAnimalController>("OpenAnimalController");
  engine::ComponentRegistry::Register<ShopManager>("ShopManager");
  engine::ComponentRegistry::Register<ShopListController>("ShopListController");
  engine::ComponentRegistry::Register<ShopList>("ShopList");
  engine::ComponentRegistry::Register<ShopClickListener>("ShopClickListener");
  engine::ComponentRegistry::Register<BuyItemController>("BuyItemController");
  engine::ComponentRegistry::Register<BuyItemAfterController>("BuyItemAfterController");
  engine::ComponentRegistry::Register<NewItemController>("NewItemController");
  engine::ComponentRegistry::Register<GetFertilizerController>("GetFertilizerController");
  engine::ComponentRegistry::Register<GetFertilizerAfterController>("GetFertilizerAfterController");
  RegisterGrowComponents();
  engine::ComponentRegistry::Register<SelectAnimalController>("SelectAnimalController");
  engine::ComponentRegistry::Register<PopupListAnimalController>("PopupListAnimalController");
  engine::ComponentRegistry::Register<PopupAnimalList>("PopupAnimalList");
  engine::ComponentRegistry::Register<EndingAnimation>("EndingAnimation");
  engine::ComponentRegistry::Register<MenuManager>("MenuManager");
  engine::ComponentRegistry::Register<HowToView>("HowToView");
  engine::ComponentRegistry::Register<ClearManager>("ClearManager");
  engine::ComponentRegistry::Register<EndAnimationController>("EndAnimationController");
  engine::ComponentRegistry::Register<PetalFall>("PetalFall");
  engine::ComponentRegistry::Register<CustomVP>("CustomVP");
  engine::ComponentRegistry::Register<AnimalAnimation>("AnimalAnimation");
  engine::ComponentRegistry::Register<GrowShortenedController>("GrowShortenedController");
  engine::ComponentRegistry::Register<NoMoneyController>("NoMoneyController");
  engine::ComponentRegistry::Register<NoMovieController>("NoMovieController");
  engine::ComponentRegistry::Register<ReviewController>("ReviewController");
}

void StartGame(engine::World& world) {
  // Set before the load, since the world builds its scenes through this function.
  world.SetSceneBuilder(engine::Loader::BuildScene);
  world.LoadScene(kBootScene);
}

// Hands on the loader's answer about the boot scene without loading it.
std::optional<std::string> StartProblem(engine::World& world) {
  return engine::Loader::CheckScene(world, kBootScene);
}

// Static members outlive a world, so a second game in the same process, such as the next test,
// would otherwise start with the values of the first. New static state that a game changes has to
// be reset here too.
void ForgetGameState() {
  UserData::ResetSharedState();
  // Left true, this flag would tell the next game that its set-up had already been done.
  InitializerState::isInitialized = false;
  InitializerState::language.clear();
  AdController::Forget();
  GameManager::isPushReload = false;
  Sound::Forget();
  ObjectController::HideDictionary();
}

std::vector<std::string> BackButtons() {
  return {"ButtonBatsu", "ButtonBack"};
}

// Puts the game's state fields and commands within reach of the driver. A command answers wrong
// arguments with an error that shows its usage.
void RegisterGameCommands(engine::driver::CommandTable& table) {
  using engine::driver::Arguments;
  using engine::driver::Reply;
  // Each field is a function that reads the static member when it is asked for, so the answer is
  // the current value and not the one at registration.
  RegisterStateField("watchMovie", [] { return StateText(AdController::watchMovie); });
  RegisterStateField("showAd", [] { return StateText(AdController::showAd); });
  RegisterStateField("isBlackOuting", [] { return StateText(BlackOutController::isBlackOuting); });
  RegisterStateField("isPushReload", [] { return StateText(GameManager::isPushReload); });
  RegisterStateCommand(table);
  RegisterContentCommands(table);
  // Replies with the name of the open popup, or "none" when the scene has no Popup object or
  // nothing under it is still alive.
  table.Add("popup", [](const Arguments& a) {
    if (!a.empty()) return Reply::Error("usage: popup");
    engine::GameObject* host = engine::World::Current().Find("Popup");
    if (!host) return Reply::Ok("none");
    // Popups being closed stay children until the frame ends; the open one is the newest.
    for (size_t i = host->Children().size(); i-- > 0;) {
      // The loop condition has already lowered i, so two children are visited as 1 and then 0.
      // With no children the body never runs, and the unsigned index is never used after it wraps.
      const engine::GameObject& child = *host->Children()[i];
      // Objects made from a prefab can carry the "(Clone)" ending, which is cut so that the reply
      // holds the plain popup name.
      if (!child.IsDestroyed()) return Reply::Ok(WithoutClone(child.Name()));
    }
    // Reached when there are no children or all of them are already being closed.
    return Reply::Ok("none");
  });
  // Replies with a sprite's native size as width x height. The first argument is the path of the
  // atlas and the second the sprite's name in it.
  table.Add("sprite", [](const Arguments& a) {
    if (a.size() != 2) return Reply::Error("usage: sprite PATH NAME");
    // The atlas lives only for this call and the iterator below points into it, so the reply takes
    // the size as text and keeps no reference to the sprite.
    AtlasSprite atlas(a[0]);
    // Uses find because indexing with an unknown name would add an empty entry, and the sprite
    // pointer read below would then be null.
    auto it = atlas.spriteDic.find(a[1]);
    if (it == atlas.spriteDic.end())
      return Reply::Error("no sprite " + engine::Quote(a[1]) + " in " + engine::Quote(a[0]));
    engine::Vec2 size = it->second->NativeSize();
    // The cast drops any fraction, so 128 by 64 reads "128x64". Without it, to_string would write
    // a floating-point size with six decimals.
    return Reply::Ok(std::to_string(static_cast<int>(size.x)) + "x" +
                     std::to_string(static_cast<int>(size.y)));
  });
}

}  // namespace mirumoa
