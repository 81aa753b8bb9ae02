#include "ui/black_out_controller.h"

#include "engine/device/log.h"
#include "engine/render/picture_prefetch.h"

namespace mirumoa {
namespace {

// Searches depth first, the object itself before its children, and gives null when the whole
// subtree has no image.
engine::Image* FirstImage(engine::GameObject& object) {
  if (auto* image = object.GetComponent<engine::Image>()) return image;
  for (const auto& child : object.Children())
    if (auto* image = FirstImage(*child)) return image;
  return nullptr;
}

}  // namespace

void BlackOutController::Awake() {
  GO = &gameObject();
  SR = FirstImage(gameObject());
  blackOutController = this;
  blackOutRoutine = blackInRoutine = 0;
  isBlackOuting = false;
  if (!SR) engine::LogError("BlackOutController: the overlay " + GO->Name() + " has no image");
  GO->SetActive(false);
}

void BlackOutController::OnDestroy() {
  // If a newer overlay has already run Awake, the shared state belongs to that one, and destroying
  // the older must leave it alone.
  if (blackOutController != this) return;
  // Nothing may keep refusing taps, or reach into the gone overlay, once it is destroyed.
  GO = nullptr;
  SR = nullptr;
  blackOutController = nullptr;
  blackOutRoutine = blackInRoutine = 0;
  isBlackOuting = false;
}

void BlackOutController::Show(float alpha) {
  SetAlpha(alpha);
  GO->SetActive(true);
}

void BlackOutController::SetAlpha(float alpha) {
  // Without an image the fades still keep their timing and run their actions; only the picture is
  // absent.
  if (SR) SR->SetColor({0, 0, 0, alpha});
}

void BlackOutController::ToBlack(std::function<void()> finishAction) {
  if (!blackOutController) {
    engine::LogError("BlackOutController: no fade overlay; going on without a fade");
    // Runs before ToBlack returns, so a caller waiting on the action is not left hanging when
    // there is no overlay.
    finishAction();
    return;
  }
  Show(0);
  blackOutRoutine =
      blackOutController->StartRoutine(blackOutController->FadeOut(std::move(finishAction)));
}

void BlackOutController::FromBlack() {
  if (!blackOutController) {
    // No fade-in routine will run to clear the flag, and touches would stay refused if it were
    // left set.
    isBlackOuting = false;
    return;
  }
  Show(1);
  blackInRoutine = blackOutController->StartRoutine(blackOutController->FadeIn());
}

void BlackOutController::DirectBlack() {
  if (!blackOutController) {
    engine::LogError("BlackOutController: no fade overlay to show");
    return;
  }
  Show(1);
  isBlackOuting = true;
}

void BlackOutController::ForceDisable() {
  isBlackOuting = false;
  if (!blackOutController) return;
  blackOutController->StopRoutine(blackOutRoutine);
  blackOutController->StopRoutine(blackInRoutine);
  GO->SetActive(false);
}

engine::Routine BlackOutController::FadeOut(std::function<void()> finishAction) {
  isBlackOuting = true;
  for (float k = 1; k <= fadeFrameCount; ++k) {
    // Counting from 1 makes the last step exactly opaque: 1/14 is about 0.07, 7/14 is 0.5 and
    // 14/14 is 1. The action then waits one more frame.
    SetAlpha(k / fadeFrameCount);
    co_await engine::NextFrame();
  }
  finishAction();
}

engine::Routine BlackOutController::FadeIn() {
  // The held black frames cover the scene load that happens at the end of the first of them.
  // The pictures the new screen's scripts set as it comes up (some a few frames in, as an ad's
  // banner) are decoded in the background from the frame they are set.
  for (int held = 0; held < 3; ++held) {
    co_await engine::NextFrame();
    engine::PicturePrefetch::StartShown(gameObject().world());
  }
  for (float k = 1; k <= fadeFrameCount; ++k) {
    SetAlpha(1 - k / fadeFrameCount);
    co_await engine::NextFrame();
    engine::PicturePrefetch::StartShown(gameObject().world());
  }
  isBlackOuting = false;
  GO->SetActive(false);
}

}  // namespace mirumoa
