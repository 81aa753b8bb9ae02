/*
 * Switches objects on and off when a button is clicked. Configure reads two lists of names,
 * Validate checks them against the tree, and Awake hooks a listener to the button that looks the
 * names up again at each click.
 */
#include "engine/input/show_on_click.h"

#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"

namespace engine {
namespace {

std::vector<std::string> Names(Properties& p, const char* key) {
  std::vector<std::string> names;
  if (std::optional<JsonReader> list = p.Field(key))
    for (const JsonReader& name : list->Items()) names.push_back(name.Text());
  return names;
}

}  // namespace

void ShowOnClick::Configure(Properties& p) {
  show_ = Names(p, "show");
  hide_ = Names(p, "hide");
}

// Climbs to the root first, then searches down. The root is compared separately; null means the
// name isn't in the tree.
GameObject* ShowOnClick::Target(const std::string& name) const {
  GameObject* top = &gameObject();
  while (top->Parent()) top = top->Parent();
  return top->Name() == name ? top : top->FindDescendant(name);
}

std::optional<std::string> ShowOnClick::Validate() {
  if (!gameObject().GetComponent<Button>()) return "ShowOnClick: the object has no Button";
  for (const auto* list : {&show_, &hide_})
    for (const std::string& name : *list)
      if (!Target(name)) return "ShowOnClick: no object " + name + " in this tree";
  return std::nullopt;
}

void ShowOnClick::Awake() {
  Button* button = gameObject().GetComponent<Button>();
  if (!button) return;
  button->AddListener([this] {
    // Shows before it hides, so a name in both lists ends up hidden.
    for (const auto& [list, active] : {std::pair{&show_, true}, std::pair{&hide_, false}})
      for (const std::string& name : *list) {
        if (GameObject* target = Target(name))
          target->SetActive(active);
        else
          LogError("ShowOnClick: no object " + name);
      }
  });
}

}  // namespace engine
