/*
 * Adds a looping video player to a scene object when the component is enabled and lets a button
 * pause and resume it. Configure stores the clip and screen names, Validate reports one that
 * cannot be resolved, and OnEnable finds the screen and starts the clip.
 */
#include "services/custom_vp.h"

#include <functional>
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/scene/game_object.h"

#include "engine/scene/properties.h"
#include "engine/video/video_player.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

// Climbs to the topmost ancestor and searches its whole tree depth first, so the screen need not
// lie below this object. With duplicate names the first match wins; null means none.
engine::GameObject* Named(engine::GameObject& self, const std::string& name) {
  if (name.empty() || name == self.Name()) return &self;
  engine::GameObject* top = &self;
  while (top->Parent()) top = top->Parent();
  std::function<engine::GameObject*(engine::GameObject&)> search =
      [&](engine::GameObject& o) -> engine::GameObject* {
    if (o.Name() == name) return &o;
    for (auto& child : o.Children())
      if (engine::GameObject* found = search(*child)) return found;
    return nullptr;
  };
  return search(*top);
}

}  // namespace

CustomVP::CustomVP() {
  AddHandler("VPControl", [this](const std::string&) { VPControl(); });
}

void CustomVP::Configure(engine::Properties& p) {
  // An absent property keeps the present value; an empty screenName_ then stands for the
  // component's own object.
  videoClip = p.String("videoClip").value_or(videoClip);
  screenName_ = p.String("screen").value_or(screenName_);
}

std::optional<std::string> CustomVP::Validate() {
  if (!engine::ResolveAsset(videoClip, {".ivf"})) return "CustomVP: no clip " + videoClip;
  if (!Named(gameObject(), screenName_)) return "CustomVP: no screen object " + screenName_;
  return std::nullopt;
}

void CustomVP::OnEnable() {
  if (!screen) screen = Named(gameObject(), screenName_);
  // OnEnable also runs when the object is shown again. Keeping the existing player lets the clip
  // go on from where it was instead of starting over.
  if (!screen || screen->GetComponent<engine::VideoPlayer>()) return;
  auto* player = screen->AddComponent<engine::VideoPlayer>();
  player->SetClip(videoClip);
  player->SetLooping(true);
  // The picture takes touches only where a button on it waits for them: elsewhere it must not
  // cover what lies below.
  player->SetRaycastTarget(screen->GetComponent<engine::Button>() != nullptr);
  player->Play();
}

void CustomVP::VPControl() {
  auto* player = gameObject().GetComponent<engine::VideoPlayer>();
  if (!player) {
    engine::LogError("CustomVP: " + gameObject().Name() + " has no video player");
    return;
  }
  Sound::PlaySE("tap", 1);
  if (player->IsPlaying())
    player->Pause();
  else
    player->Play();
}

}  // namespace mirumoa
