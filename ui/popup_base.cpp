/*
 * Gives popups their common tools: finding parts by name, binding taps, tinting, and opening or
 * closing through the popup host. Part lookups throw PopupError naming the popup and the missing
 * part, so callers get references and need no null checks. Both ways of closing tell the host
 * first and destroy the popup's object last.
 */
#include "ui/popup_base.h"

#include <functional>
#include <string_view>

#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "ui/palette.h"
#include "ui/popup_controller.h"
#include "ui/sound.h"

namespace mirumoa {

std::string PopupBase::Where(const std::string& name) const {
  return gameObject().Name() + ": object " + name;
}

PopupController& PopupBase::Host() const {
  // The nearest host among the ancestors wins; the scene's object "Popup" is tried only when there
  // is none, as for a popup placed outside the host.
  for (engine::GameObject* o = gameObject().Parent(); o; o = o->Parent())
    if (auto* host = o->GetComponent<PopupController>()) return *host;
  if (engine::GameObject* popup = gameObject().world().Find("Popup"))
    if (auto* host = popup->GetComponent<PopupController>()) return *host;
  throw PopupError(gameObject().Name() + ": the scene has no popup host \"Popup\"");
}

engine::GameObject& FindPart(const engine::GameObject& root, const std::string& name) {
  if (engine::GameObject* part = root.FindDescendant(name)) return *part;
  throw PopupError(root.Name() + ": object " + name + " does not exist");
}

engine::GameObject& PopupBase::Object(const std::string& name) const {
  return FindPart(gameObject(), name);
}

engine::Label& PopupBase::Text(const std::string& name) const {
  return Get<engine::Label>(name, "text");
}

engine::Image& PopupBase::Picture(const std::string& name) const {
  return Get<engine::Image>(name, "image");
}

void PopupBase::SetText(const std::string& name, const std::string& text) const {
  Text(name).SetText(text);
}

void PopupBase::SetShown(const std::string& name, bool shown) const {
  Object(name).SetActive(shown);
}

void PopupBase::Tint(engine::Graphic& graphic, const std::string& html) {
  ApplyColor(graphic, html);
}

void PopupBase::LookEnabled(engine::Image& button, engine::Label& label, bool enabled) {
  ApplyColor(button, enabled ? palette::kButton : palette::kButtonDisabled);
  SetWhite(label, enabled ? 1.f : palette::kDimLabel);
}

bool PopupBase::TutorialEnd() {
  return UserData::GetFlag(key::kTutorialEnd);
}

void PopupBase::OnClick(const std::string& handler, std::function<void()> action) {
  // The handler's string argument is dropped here; the other overload passes it on to the action.
  AddHandler(handler, [action = std::move(action)](const std::string&) { action(); });
}

void PopupBase::OnClick(const std::string& handler,
                        std::function<void(const std::string&)> action) {
  AddHandler(handler, std::move(action));
}

void PopupBase::PlayTap() {
  Sound::PlaySE("tap", 1);
}

void PopupBase::Open(const std::string& popupName) const {
  Host().OpenPopup(popupName);
}

void PopupBase::Close() {
  Host().DelayFlag();  // the screen behind stays closed to taps meanwhile, by the host's guard
  gameObject().Destroy();
}

void PopupBase::CloseAtOnce() {
  // A popup that opened another in its place leaves the flag to that one.
  bool another = false;
  // This popup is still among the host's children, so it is left out, as are those already marked
  // destroyed. With this popup and a newly opened one there, `another` becomes true and showPopup
  // keeps its value; with this popup alone it is set to false.
  for (const auto& child : Host().gameObject().Children())
    another |= child.get() != &gameObject() && !child->IsDestroyed();
  if (!another) UserData::showPopup = false;
  Host().Left();
  // Destroyed last, since Host() starts its search from this object's parent.
  gameObject().Destroy();
}

}  // namespace mirumoa
