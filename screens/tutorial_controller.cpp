/*
 * Leads a new player through numbered steps, with the current one in UserData::tutorialStep so
 * that it outlives the change between garden and shop. A tap reaches OnClickStep, which drops it
 * if the step isn't ready, hides the overlays and lets Perform act for the player. Perform usually
 * ends in ShowTutorial, which raises the number and shows the next overlay; steps that change
 * scene or wait for the garden return before that. Meanwhile Update keeps the shown overlay on its
 * target.
 */
#include "screens/tutorial_controller.h"

#include "screens/tutorial_overlay_layout.h"

#include <algorithm>
#include <functional>

#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "ui/picker.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"
#include "ui/purchase_view.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

// Steps the garden or a flick performs: they have no button and play no sound.
bool Silent(int step) {
  return step == 11 || step == 29;
}

std::string StepName(int step) {
  return "Step" + std::to_string(step);
}

// The step's button reaches a little past its target, so a tap on the target's edge counts.
constexpr float kButtonMargin = 8;

}  // namespace

void TutorialStep::Configure(engine::Properties& p) {
  target = p.String("target").value_or(target);
  // A given list replaces the old one; without the property the old list stays.
  if (std::optional<std::string> names = p.String("keepClear")) {
    keepClear.clear();
    // The end of the text closes the last name, and empty names are dropped: "A,,B" gives A and B,
    // and "A," gives A. Spaces are kept as part of a name.
    for (std::size_t start = 0; start <= names->size();) {
      const std::size_t comma = std::min(names->find(',', start), names->size());
      if (comma > start) keepClear.push_back(names->substr(start, comma - start));
      start = comma + 1;
    }
  }
}

TutorialController::TutorialController() {
  // The step is captured by value, so each handler keeps its own number.
  for (int step = 1; step <= kSteps; ++step)
    AddHandler("OnClickStep" + std::to_string(step),
               [this, step](const std::string&) { OnClickStep(step); });
}

engine::Routine TutorialController::OnActiveLayout() {
  ObjectController::GetAllObjects(gameObject());
  GO = ObjectController::ObjectGO;
  engine::World& world = gameObject().world();
  if (engine::GameObject* host = world.Find("Popup"))
    popupController = host->GetComponent<PopupController>();
  // Step 15 leaves the shop without raising the number, so the garden does it on arrival. Step 12
  // leaves the garden the same way, and the shop sets 13. Both must happen before the overlay is
  // looked up.
  if (world.ActiveScene() == "GameScene" && UserData::tutorialStep == 15)
    UserData::tutorialStep = 16;
  if (world.ActiveScene() == "ShopScene") UserData::tutorialStep = 13;
  // Leaves with isRead still false, so neither Update nor a tap does anything on an object about
  // to go.
  if (UserData::GetFlag(key::kTutorialEnd)) {
    Destroy();
    co_return;
  }
  Hide();
  if (engine::GameObject* overlay = Overlay(UserData::tutorialStep)) overlay->SetActive(true);
  isRead = true;
  co_await engine::NextFrame();
}

void TutorialController::Update() {
  // Also idle while the current overlay is hidden, as after steps 21 and 35, when the number stays
  // put until the garden calls ShowTutorial.
  if (!isRead) return;
  // The overlay follows what it points at: popups lay themselves out a frame after they open,
  // and list rows move as lists are built.
  if (engine::GameObject* overlay = Overlay(UserData::tutorialStep);
      overlay && overlay->ActiveSelf())
    PlaceOnTarget(*overlay);
}

void TutorialController::ShowTutorial() {
  Hide();
  ++UserData::tutorialStep;
  if (engine::GameObject* overlay = Overlay(UserData::tutorialStep)) {
    overlay->SetActive(true);
    // Placed at once, so the overlay isn't seen for a frame where the data put it.
    PlaceOnTarget(*overlay);
  }
}

void TutorialController::Hide() {
  UserData::showPopup = false;
  for (const auto& child : gameObject().Children()) child->SetActive(false);
}

void TutorialController::Destroy() {
  isRead = false;
  gameObject().Destroy();
}

engine::GameObject* TutorialController::Overlay(int step) const {
  // A number outside 1 to 36 is no error and just has no overlay; a missing object within the
  // range is logged.
  if (step < 1 || step > kSteps) return nullptr;
  engine::GameObject* overlay = gameObject().Find(StepName(step));
  if (!overlay) engine::LogError("TutorialController: no overlay " + StepName(step));
  return overlay;
}

bool TutorialController::Refused(int step) const {
  if (step != UserData::tutorialStep) return true;  // an overlay left over from another step
  // Step 20 needs the stage number that step 19 sets; steps 22 and 26 wait until a running
  // animation is over.
  if (step == 20 && UserData::stageNumber == 0) return true;
  if ((step == 22 || step == 26) && UserData::isAnimation) return true;
  return false;
}

void TutorialController::OnClickStep(int step) {
  // A refused tap leaves everything as it was, without a sound, so the player can tap again.
  if (!isRead || Refused(step)) return;
  if (!Silent(step)) Sound::PlaySE("tap", 1);
  // Hidden before acting, so the steps that return early from Perform leave no overlay behind.
  Hide();
  Perform(step);
}

void TutorialController::MarkChosen(engine::GameObject* row) {
  // The row the tutorial chooses for the player looks chosen, as a tap would have left it.
  if (auto* picked = row ? row->GetComponent<PickerRow>() : nullptr)
    picked->ShowRing();
  else
    engine::LogError("TutorialController: no picker row to mark at step " +
                     std::to_string(UserData::tutorialStep));
}

// Without a popup host in the scene this does nothing, and the steps still move on.
void TutorialController::OpenPopup(const char* name) {
  if (popupController) popupController->OpenPopup(name);
}

void TutorialController::ClosePopups() {
  if (popupController) popupController->HidePopup();
}

void TutorialController::Perform(int step) {
  switch (step) {
    case 2:
      UserData::selectPlaceNumber = 1;
      OpenPopup(popup::kGrowStart);
      break;
    case 3:
      OpenPopup(popup::kSelectSeed);
      break;
    case 4:
      UserData::useSeedNumber = 1;
      UserData::SetInt(key::kUseSeedNumber(1), 1);
      popupSeedList = FindTarget("Seed1");
      MarkChosen(popupSeedList);
      break;
    // Both go back from a picker to the popup that led to it: steps 2 and 3 for the seed, 16 and
    // 17 for the item.
    case 5:
    case 20:
      OpenPopup(step == 5 ? popup::kGrowStart : popup::kAdventureStart);
      break;
    case 6:
      OpenPopup(popup::kSelectAnimal);
      break;
    case 7:
      popupAnimalList = FindTarget("Animal1");
      MarkChosen(popupAnimalList);
      break;
    case 8:
      // Step 7 only marked the row; the animal is chosen here, while step 4 chose the seed and
      // marked its row together.
      UserData::useAnimalNumber = 1;
      OpenPopup(popup::kGrowStart);
      break;
    case 9:
      // Asks the garden to start the growth through the flag, and clears the choices made in steps
      // 4 and 8.
      ClosePopups();
      UserData::tutorialGrowStart = true;
      UserData::showPopup = false;
      UserData::useSeedNumber = 0;
      UserData::useAnimalNumber = 0;
      break;
    case 12:
      ChangeScene("ShopScene");
      return;
    case 13:
      ClosePopups();
      UserData::selectDetailNumber = 2;
      OpenPopup(popup::kBuyItem);
      break;
    case 14: {
      if (engine::GameObject* o = gameObject().world().Find("ShopManager"))
        shopManager = o->GetComponent<PurchaseView>();
      // The item picked in step 13 is number 2. The flag and the coins must be written before
      // ShowPurchase, which redraws the list and the balance from them.
      UserData::SetFlag(key::kOpenItem(UserData::selectDetailNumber), true);
      UserData::SetInt(key::kCoin, UserData::GetInt(key::kCoin) - 20);
      if (shopManager) shopManager->ShowPurchase();
      ClosePopups();
      break;
    }
    case 15:
      UserData::tutorialGrowStart = true;
      ChangeScene("GameScene");
      return;
    case 16:
      OpenPopup(popup::kAdventureStart);
      break;
    case 17:
      UserData::itemType = "stage";
      OpenPopup(popup::kSelectItem);
      break;
    case 19:
      UserData::stageNumber = 2;
      popupItemList = FindTarget("Item1");
      MarkChosen(popupItemList);
      break;
    case 21:
      UserData::tutorialAdventureStart = true;
      // Kept for step 27, which writes this 2 as the count of seed 3.
      UserData::getSeedCount = 2;
      UserData::SetInt(key::kGoAdventureCount, 1);
      ClosePopups();
      // The garden shows the next step once the cat has set off.
      return;
    case 22:
      OpenPopup(popup::kAdventureReturn);
      break;
    case 25:
      UserData::tutorialAdventureFinish = true;
      ClosePopups();
      break;
    case 26:
      OpenPopup(popup::kAdventureFinish);
      break;
    case 27:
      UserData::tutorialGetSeed = true;
      // The animal that step 28 marks as open.
      UserData::openAnimalNumber = 2;
      UserData::stageNumber = 0;
      UserData::SetInt(key::kSeedCount(3), UserData::getSeedCount);
      UserData::SetFlag(key::kOpenSeed(3), true);
      OpenPopup(popup::kOpenAnimal);
      break;
    case 28:
      UserData::SetFlag(key::kOpenAnimal(2), true);
      ClosePopups();
      break;
    case 30:
      OpenPopup(popup::kGrowShortened);
      break;
    case 33:
      UserData::tutorialGrowFinish = true;
      ClosePopups();
      break;
    case 35:
      UserData::tutorialHarvest = true;
      // The garden harvests and shows the last step two seconds later.
      return;
    case 36:
      // From now on OnActiveLayout removes the tutorial wherever it finds it.
      UserData::SetFlag(key::kTutorialEnd, true);
      UserData::SetAdventureState(AdventureState::kWait);
      return;
    // Steps 1, 10, 11, 18, 23, 24, 29, 31, 32 and 34 have nothing to perform and only lead on to
    // the next.
    default:
      break;
  }
  ShowTutorial();
}

engine::GameObject* TutorialController::FindTarget(const std::string& path) const {
  // The topmost shown object the path names, as a player sees it: each step of the path is the
  // object itself or one of its ancestors, in order.
  std::vector<std::string> names;
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    // For the last name slash is npos, and substr cuts the huge length down to what is left.
    names.push_back(path.substr(start, slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  auto matches = [&](const engine::GameObject& o) {
    if (o.Name() != names.back()) return false;
    // Matches upwards from the object's parent, and other ancestors may lie between: "A/B" finds B
    // under A, and also B under X under A.
    size_t want = names.size() - 1;
    for (const engine::GameObject* up = o.Parent(); up && want > 0; up = up->Parent())
      if (up->Name() == names[want - 1]) --want;
    return want == 0;
  };
  engine::GameObject* found = nullptr;
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
    // An inactive object hides its whole subtree. The tutorial itself is skipped, or a name could
    // match a piece of its own overlay.
    if (!o.ActiveSelf() || o.IsDestroyed() || &o == &gameObject()) return;
    // A later match replaces an earlier one, as what is drawn later lies on top.
    if (matches(o)) found = &o;
    for (const auto& child : o.Children()) visit(*child);
  };
  for (engine::Canvas* canvas : engine::Canvas::InDrawingOrder(gameObject().world()))
    visit(canvas->gameObject());
  return found;
}

void TutorialController::PlaceOnTarget(engine::GameObject& overlay) {
  auto* step = overlay.GetComponent<TutorialStep>();
  if (!step || step->target.empty()) return;
  engine::GameObject* target = FindTarget(step->target);
  // A target not on screen yet leaves the overlay where it was; Update tries again next frame.
  if (!target) return;
  // An object's rectangle in the space the overlay's pieces are placed in.
  const engine::Affine fromOverlay = overlay.transform().WorldMatrix().Inverse();
  // Takes two opposite corners through world space into the overlay's, then sorts them, as a
  // mirrored object would swap them.
  auto rectOf = [&](const engine::GameObject& o) {
    const engine::Transform& t = o.transform();
    const engine::Affine toOverlay = fromOverlay * t.WorldMatrix();
    const engine::Vec2 a = toOverlay.Apply(t.RectMin());
    const engine::Vec2 b = toOverlay.Apply(t.RectMin() + t.Size());
    return OverlayRect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  const OverlayRect targetRect = rectOf(*target);
  // The step's button lies on the target. A step that goes on at a tap anywhere keeps its button
  // over the whole screen, though its balloon points at what it talks about.
  if (engine::GameObject* button = overlay.Find(StepName(UserData::tutorialStep) + "Button");
      button && button->transform().AnchorMin() == button->transform().AnchorMax()) {
    // Equal anchors mean the button isn't stretched. With a margin of 8 on both sides, a 100 by 40
    // target gets a 116 by 56 button.
    const engine::Vec2 centre = targetRect.Centre(), size = targetRect.Size();
    button->transform().SetLocalPosition({centre.x, centre.y, 0});
    button->transform().SetSizeDelta({size.x + 2 * kButtonMargin, size.y + 2 * kButtonMargin});
  }

  std::vector<OverlayRect> keepClear;
  // Names that aren't shown at the moment are left out, so they take no room from the balloon.
  for (const std::string& name : step->keepClear)
    if (engine::GameObject* shown = FindTarget(name)) keepClear.push_back(rectOf(*shown));
  // The overlay's own rectangle serves as the screen. authoredBalloon is filled in on the first
  // placing and read on later ones.
  const engine::Transform& ot = overlay.transform();
  TutorialOverlayLayout::Apply(overlay, {ot.RectMin(), ot.RectMin() + ot.Size()}, targetRect,
                               keepClear, step->authoredBalloon);
}

}  // namespace mirumoa
