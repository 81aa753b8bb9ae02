#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {
namespace {

// A frame that jumps over many whole loops (a long hitch, a forever loop of a few milliseconds)
// plays at most this many of them in full; the rest are skipped in pairs so Yoyo keeps its
// direction.
constexpr int64_t kMaxCatchUpLoops = 8;

}  // namespace

void Node::GoTo(double position) {
  if (completed || !(position >= delay)) return;
  if (!begun) {
    begun = true;
    Begin();
    if (!Fire(onStart)) return;
  }
  int64_t finalLoops = loops;  // negative: forever
  if (loops < 0 && (parent != nullptr || forceFinalLoop)) {
    finalLoops = parent != nullptr ? 1 : loopIndex_ + 1;
  }
  const double played = position - delay;
  int64_t targetLoop = loopIndex_;
  double local = 0;
  bool done = false;
  if (duration <= 0) {
    done = true;
  } else if (finalLoops >= 0 && played >= duration * static_cast<double>(finalLoops)) {
    targetLoop = std::max<int64_t>(finalLoops - 1, 0);
    local = duration;
    done = true;
  } else {
    const double whole = std::floor(played / duration);
    targetLoop = static_cast<int64_t>(whole);
    local = std::clamp(played - whole * duration, 0.0, duration);
  }
  while (loopIndex_ < targetLoop) {
    Render(duration, loopIndex_);
    if (Aborted()) return;
    const int64_t between = targetLoop - loopIndex_ - 1;
    loopIndex_ += 1 + (between > kMaxCatchUpLoops ? (between - kMaxCatchUpLoops) / 2 * 2 : 0);
    if (loopType == LoopType::Restart) RestartLoop();
  }
  Render(local, loopIndex_);
  if (Aborted() || !Fire(onUpdate)) return;
  if (done) {
    completed = true;
    Fire(onComplete);
  }
}

void Node::Rewind() {
  loopIndex_ = 0;
  completed = false;
  if (begun) ShowStart();
}

double Node::Length() const {
  return delay + duration * static_cast<double>(std::max(loops, 1));
}

Node& Node::Root() {
  Node* node = this;
  while (node->parent != nullptr) node = node->parent;
  return *node;
}

bool Node::Fire(std::function<void()>& slot) {
  if (slot) {
    std::function<void()> callback = std::move(slot);
    slot = nullptr;
    callback();
    if (!slot) slot = std::move(callback);
  }
  return !Aborted();
}

}  // namespace engine::tween::detail
