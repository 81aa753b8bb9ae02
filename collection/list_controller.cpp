/*
 * Fills a content object with numbered copies of a button template: Configure and Validate check
 * the names, Awake finds the content, and Start makes the copies.
 */
#include "collection/list_controller.h"

#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"

namespace mirumoa {
namespace {

// Looks at the object itself first, then goes depth first through its children in order; null when
// there is no label below it.
engine::Label* FirstLabel(engine::GameObject& o) {
  if (auto* label = o.GetComponent<engine::Label>()) return label;
  for (const auto& child : o.Children())
    if (engine::Label* label = FirstLabel(*child)) return label;
  return nullptr;
}

}  // namespace

void ListController::Configure(engine::Properties& p) {
  contentPath_ = p.String("content").value_or(contentPath_);
  button = p.String("button").value_or(button);
  if (contentPath_.empty() || button.empty())
    throw engine::DataError("needs its \"content\" and its \"button\" template");
}

std::optional<std::string> ListController::Validate() {
  if (gameObject().Find(contentPath_)) return std::nullopt;
  return "no content object \"" + contentPath_ + "\" below " + gameObject().Name();
}

void ListController::Awake() {
  engine::GameObject* content = gameObject().Find(contentPath_);
  contentRectTransform = content ? &content->transform() : nullptr;
}

void ListController::Start() {
  if (!contentRectTransform) return;
  for (int i = 1; i <= kCount; ++i) {
    engine::Loader::Instance copy = engine::Loader::Instantiate(
        gameObject().world(), button, &contentRectTransform->gameObject());
    if (!copy.object) {
      engine::LogError(gameObject().Name() + ": " + copy.error);
      // The same template serves every copy, so the first failure ends the loop with one logged
      // line instead of thirty.
      return;
    }
    // A copy without a label stays in the list, just unnumbered.
    if (engine::Label* label = FirstLabel(*copy.object)) label->SetText(std::to_string(i));
  }
}

}  // namespace mirumoa
