#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.h"

#include "engine/scene/component.h"
#include "ui/layout_controller.h"
#include "ui/object_controller.h"

namespace engine {
class GameObject;
}

namespace mirumoa {

class PopupController;
class PurchaseView;

// Where a tutorial step points: the object the player is asked to look at or tap. The step's
// spotlight, hand and button follow that object on screen, so the overlay always sits on it.
class TutorialStep : public engine::Component {
 public:
  // A name or "Parent/Child" path of the shown object; empty for a step that only talks.
  std::string target;
  // What the step's balloon must leave in sight besides the target, as names or paths joined by
  // ",": a popup's title and ×, the growth's own time balloon.
  std::vector<std::string> keepClear;
  // Where the data put the balloon, read when the overlay is first laid out.
  std::optional<engine::Vec2> authoredBalloon;

  void Configure(engine::Properties& properties) override;
};

// A new player's first play, on the object "Tutorial" of the garden and of the shop: 36 steps,
// each an overlay "Step" + n whose button performs the step for the player and shows the next.
// Until the tutorial ends the screens' own buttons refuse taps, so the overlays drive the whole
// first growth, purchase and adventure; the garden acts on the tutorial's requests.
class TutorialController : public LayoutController {
 public:
  static constexpr int kSteps = 36;

  TutorialController();

  ObjectIndex GO;
  PopupController* popupController = nullptr;
  // The shop's list and coins, redrawn after the tutorial's purchase.
  PurchaseView* shopManager = nullptr;
  engine::GameObject *popupSeedList = nullptr, *popupAnimalList = nullptr, *popupItemList = nullptr;
  bool isRead = false;

  engine::Routine OnActiveLayout() override;
  // Hides every overlay, then shows the next step's.
  void ShowTutorial();
  void OnClickStep(int step);
  // The garden's screen moved at the step that asks for it.
  void OnClickStep11() { OnClickStep(11); }
  void OnClickStep29() { OnClickStep(29); }

 protected:
  void Update() override;

 private:
  void Hide();
  void Destroy();
  void Perform(int step);
  bool Refused(int step) const;
  void OpenPopup(const char* name);
  void MarkChosen(engine::GameObject* row);
  void ClosePopups();
  void PlaceOnTarget(engine::GameObject& overlay);
  engine::GameObject* Overlay(int step) const;
  engine::GameObject* FindTarget(const std::string& path) const;
};

}  // namespace mirumoa
