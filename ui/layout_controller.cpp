#include "ui/layout_controller.h"

#include "engine/device/log.h"
#include "engine/render/picture_prefetch.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"
#include "ui/black_out_controller.h"

namespace mirumoa {

void LayoutController::ChangeScene(const std::string& sceneName) {
  // Its pictures are decoded while the fade runs, so that its first frame finds them ready; so
  // is the text library readied, the first time, which nothing else uses off this thread.
  engine::PicturePrefetch::Ahead([] { engine::FontLibrary::Default(); });
  engine::PicturePrefetch::StartScene(engine::World::Current(), sceneName);
  BlackOutController::ToBlack([sceneName] {
    // The load happens at the end of this frame, under the fade-in's held black frames.
    engine::World::Current().LoadScene(sceneName);
    BlackOutController::FromBlack();
  });
}

engine::Routine LayoutController::OnActiveLayout() {
  co_await engine::NextFrame();
}

void LayoutController::OnEnable() {
  // This happens at each enabling, so set-up code in OnActiveLayout must cope with running again.
  StartRoutine(BecomeLive());
}

engine::Routine LayoutController::BecomeLive() {
  co_await engine::NextFrame();
  StartRoutine(OnActiveLayout());
  co_await engine::NextFrame();
}

engine::GameObject* LayoutController::Find(const std::string& target) const {
  return gameObject().Find(target);
}

engine::Transform* LayoutController::FindTransform(const std::string& target) const {
  engine::GameObject* child = Find(target);
  return child ? &child->transform() : nullptr;
}

void LayoutController::Show(const std::string& target) const {
  SetChildActive(target, true);
}

void LayoutController::Hide(const std::string& target) const {
  SetChildActive(target, false);
}

void LayoutController::SetChildActive(const std::string& target, bool active) const {
  engine::GameObject* child = Find(target);
  // A missing child is logged and skipped, so a wrong name does not stop the caller.
  if (!child) {
    engine::LogError("LayoutController: " + gameObject().Name() + " has no child " + target);
    return;
  }
  child->SetActive(active);
}

}  // namespace mirumoa
