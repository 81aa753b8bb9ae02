/*
 * Guards touches and runs the registered actions for every handler kind. A pointer event goes from
 * OnPointer to MainAction, which asks Refusal first, then starts the locks, then runs the actions
 * in order. Each guard is a flag paired with a routine that clears it later, so whatever stops a
 * routine must also clear its flag. The flags belong to one handler, except the fade flag, which
 * is shared by all.
 */
#include "ui/click_event_base.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/device/log.h"
#include "engine/scene/game_object.h"
#include "ui/black_out_controller.h"

namespace mirumoa {

void ClickEventBase::SetAction(int uniqueId, Action run) {
  auto it = std::find_if(action.begin(), action.end(),
                         [uniqueId](const auto& entry) { return entry.first == uniqueId; });
  // Replacing in place keeps the entry's turn: with ids 0 and 1 stored, setting 0 again still runs
  // it before 1.
  if (it != action.end())
    it->second = std::move(run);
  else
    action.emplace_back(uniqueId, std::move(run));
}

// The kind needs no check here, as Handles accepts only the handler's own trigger.
void ClickEventBase::OnPointer(engine::PointerEventKind, const engine::PointerEvent& event) {
  MainAction(event);
}

// The order decides only which reason is logged when several hold: just after an accepted touch
// without chain clicks, the chain lock is named rather than the high-speed one.
const char* ClickEventBase::Refusal() const {
  if (firstClickWait) return "初期タップウェイト";
  if (antiChainClick) return "連続タップ防止";
  if (antiHighSpeedClick) return "高速タップ防止";
  if (BlackOutController::isBlackOuting) return "ブラックアウト中のタップ防止";
  return nullptr;
}

void ClickEventBase::MainAction(const engine::PointerEvent&) {
  if (const char* refusal = Refusal()) {
    engine::LogWarning(refusal);
    return;
  }
  // The locks start before the actions, so a touch arriving while they run, or after one throws,
  // is already refused.
  if (!enableChainClick) {
    antiChainClick = true;
    antiChainClickRoutine = StartRoutine(ReleaseChainLock());
  }
  antiHighSpeedClick = true;
  antiHighSpeedClickRoutine = StartRoutine(ReleaseHighSpeedLock());
  // A copy, so an action may register or replace actions of this handler while they run.
  const std::vector<std::pair<int, Action>> run = action;
  for (const auto& [id, act] : run) {
    try {
      act();
    } catch (const std::exception& e) {
      // The rest of this touch is dropped; the locks already started stay.
      engine::LogError("touch action " + std::to_string(id) + " on " + gameObject().Name() +
                       " failed: " + e.what());
      return;
    }
  }
}

void ClickEventBase::OnEnable() {
  firstClickWait = true;
  firstClickWaitRoutine = StartRoutine(ReleaseFirstClickWait());
}

void ClickEventBase::OnDisable() {
  // A handler shown again starts over with only the short wait.
  StopRoutine(antiChainClickRoutine);
  StopRoutine(antiHighSpeedClickRoutine);
  StopRoutine(firstClickWaitRoutine);
  // With the routines stopped nothing else would clear these flags, and the handler would refuse
  // touches for good.
  antiChainClick = false;
  antiHighSpeedClick = false;
  firstClickWait = false;
}

engine::Routine ClickEventBase::ReleaseChainLock() {
  co_await engine::WaitSeconds(antiChainClickWait);
  antiChainClick = false;
}

engine::Routine ClickEventBase::ReleaseHighSpeedLock() {
  // Counted in frames, not seconds, so this lock lasts longer when the frame rate drops.
  for (int frame = 0; frame < kHighSpeedLockFrames; ++frame) co_await engine::NextFrame();
  antiHighSpeedClick = false;
}

engine::Routine ClickEventBase::ReleaseFirstClickWait() {
  co_await engine::WaitSeconds(firstClickWaitWait);
  firstClickWait = false;
}

}  // namespace mirumoa
