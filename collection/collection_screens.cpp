/*
 * Runs the collection's list screens and its dictionary from one base class driven by a small
 * layout table. The constructor hooks up the layout's buttons, OnActiveLayout reports the visit,
 * indexes the canvas and sets the banners, and Go does every change of scene. The subclasses only
 * choose a layout and offer their button handlers as named methods.
 */
#include "collection/collection_screens.h"

#include "collection/collection_kinds.h"
#include "engine/device/log.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "ui/black_out_controller.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

constexpr const char* kGarden = "GameScene";

// The fields are the analytics event, whether the rectangle banner shows, the tab button and the
// close button. Seeds and items lead to each other through their tabs, as plants and animals do.
const CollectionScreen::Layout kSeeds{
    "ListSeed", false, {"OnClickButtonListItem", "ListItemScene"}, {"OnClickButtonBatsu", kGarden}};
const CollectionScreen::Layout kItems{
    "ListItem", false, {"OnClickButtonListSeed", "ListSeedScene"}, {"OnClickButtonBatsu", kGarden}};
const CollectionScreen::Layout kPlants{"ListPlant",
                                       false,
                                       {"OnClickButtonListAnimal", "ListAnimalScene"},
                                       {"OnClickButtonBatsu", kGarden}};
// The close handler here is named OnClickButtonBack, unlike on the other three lists.
const CollectionScreen::Layout kAnimals{"ListAnimal",
                                        false,
                                        {"OnClickButtonListPlant", "ListPlantScene"},
                                        {"OnClickButtonBack", kGarden}};
// The null handler means no tab, so the constructor hooks up only the close button. This is also
// the one layout that shows the rectangle banner and closes to the menu rather than the garden.
const CollectionScreen::Layout kDictionary{
    "Dictionary", true, {nullptr, nullptr}, {"OnClickButtonBack", "MenuScene"}};

}  // namespace

CollectionScreen::CollectionScreen(const Layout& layout) : layout_(layout) {
  for (const Button* button : {&layout.tab, &layout.close})
    if (button->handler) {
      // Copied out so that the lambda holds the scene name itself and not the loop's pointer,
      // which is gone by the time a button is tapped.
      const char* scene = button->scene;
      AddHandler(button->handler, [this, scene](const std::string&) { Go(scene); });
    }
}

engine::Routine CollectionScreen::OnActiveLayout() {
  SendAnalyticsEvent(layout_.event);
  engine::World& world = gameObject().world();
  if (engine::GameObject* canvas = world.Find("CanvasDictionary"))
    ObjectController::GetAllObjects(*canvas);
  else
    engine::LogError(gameObject().Name() + ": the scene has no CanvasDictionary");
  // Taken after GetAllObjects has indexed this scene's canvas and before HideDictionary. The index
  // is static, shared by all screens, so each screen keeps its own GO.
  GO = ObjectController::ObjectGO;
  ObjectController::HideDictionary();
  engine::GameObject* ads = world.Find("AdController");
  // A scene without an AdController leaves this null, and the banner calls are skipped.
  adController = ads ? ads->GetComponent<AdController>() : nullptr;
  if (adController) {
    // Both rectangle cases are set outright, so the result does not depend on what the previous
    // screen left showing.
    adController->HideBottomBanner();
    if (layout_.rectangleBanner)
      adController->ShowRectangleBanner();
    else
      adController->HideRectangleBanner();
    adController->HideCompanyBanner();
  }
  // Nothing is awaited, so the routine finishes in one go; this line is what makes the function a
  // coroutine.
  co_return;
}

void CollectionScreen::Go(const char* scene) const {
  // The fade's own overlay takes the screen's taps; a second tap in its first frame is one too
  // many scene changes.
  if (BlackOutController::isBlackOuting) return;
  // Comes after the fade check, so an ignored tap makes no sound either.
  Sound::PlaySE("tap", 1);
  ChangeScene(scene);
}

ListSeedManager::ListSeedManager() : CollectionScreen(kSeeds) {}
// Goes to the same scene as the handler the constructor added under this name, since both read the
// layout's tab. The same holds for the methods below, so a new target needs changing only in the
// layout.
void ListSeedManager::OnClickButtonListItem() const {
  Go(layout_.tab.scene);
}
void ListSeedManager::OnClickButtonBatsu() const {
  Go(layout_.close.scene);
}

ListItemManager::ListItemManager() : CollectionScreen(kItems) {}
void ListItemManager::OnClickButtonListSeed() const {
  Go(layout_.tab.scene);
}
void ListItemManager::OnClickButtonBatsu() const {
  Go(layout_.close.scene);
}

ListPlantManager::ListPlantManager() : CollectionScreen(kPlants) {}
void ListPlantManager::OnClickButtonListAnimal() const {
  Go(layout_.tab.scene);
}
void ListPlantManager::OnClickButtonBatsu() const {
  Go(layout_.close.scene);
}

ListAnimalManager::ListAnimalManager() : CollectionScreen(kAnimals) {}
void ListAnimalManager::OnClickButtonListPlant() const {
  Go(layout_.tab.scene);
}
void ListAnimalManager::OnClickButtonBack() const {
  Go(layout_.close.scene);
}

// Has no method for a tab: its layout's tab scene is null and must not reach Go.
DictionaryManager::DictionaryManager() : CollectionScreen(kDictionary) {}
void DictionaryManager::OnClickButtonBack() const {
  Go(layout_.close.scene);
}

}  // namespace mirumoa
