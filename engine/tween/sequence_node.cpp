/*
 * Keeps parts and callbacks sorted by start time and plays them by walking that list up to the
 * eased position, giving each part its own local time. Building calls extend the duration, which
 * is also where the next appended part lands.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>
#include <utility>

namespace engine::tween::detail {

// Appending a 1 s part and joining a 2 s one starts both at 0 and makes the duration 2, so the
// next append starts at 2, not 1.
void SequenceNode::Place(Placement placement, double at, Node& part) {
  if (placement == Placement::kAppend) at = duration;
  if (placement == Placement::kJoin) at = lastTweenStart_;
  at = std::max(at, 0.0);
  lastTweenStart_ = at;
  duration = std::max(duration, at + part.Length());
  AddItem({.start = at, .part = &part, .callback = {}, .fired = false});
}

void SequenceNode::AppendInterval(double seconds) {
  // No item is added and the last start stays put, so a Join after an interval still lines up with
  // the part before it.
  duration += std::max(seconds, 0.0);
}

void SequenceNode::PrependInterval(double seconds) {
  seconds = std::max(seconds, 0.0);
  for (Item& item : items_) item.start += seconds;
  // Shifted along with the items, or a later Join would start too early by the length of the
  // pause.
  lastTweenStart_ += seconds;
  duration += seconds;
}

void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
  at = std::max(at, 0.0);
  duration = std::max(duration, at);
  AddItem({.start = at, .part = nullptr, .callback = std::move(callback), .fired = false});
}

void SequenceNode::AddItem(Item item) {
  // The upper bound lies after items with an equal start, which is what keeps those in the order
  // they were added.
  const auto after = std::upper_bound(items_.begin(), items_.end(), item.start,
                                      [](double at, const Item& i) { return at < i.start; });
  items_.insert(after, std::move(item));
}

bool SequenceNode::HasOwner(uint64_t ownerId) const {
  if (Node::HasOwner(ownerId)) return true;
  return std::any_of(items_.begin(), items_.end(), [ownerId](const Item& item) {
    return item.part != nullptr && item.part->HasOwner(ownerId);
  });
}

void SequenceNode::ForEachNested(const std::function<void(Node&)>& visit) {
  for (Item& item : items_) {
    if (item.part == nullptr) continue;
    visit(*item.part);
    item.part->ForEachNested(visit);
  }
}

void SequenceNode::Render(double local, int64_t) {
  // The ease works on the fraction of the whole timeline; an empty timeline skips it to avoid
  // dividing by zero.
  const double at = ease == Ease::Linear || duration <= 0
                        ? local
                        : EvaluateEase(ease, static_cast<float>(local / duration)) * duration;
  // In start order, so a part that ends where the next begins has left its end value before the
  // next one reads its start value, however far one frame jumps.
  for (Item& item : items_) {
    if (item.start > at) break;
    if (item.part != nullptr) {
      item.part->GoTo(at - item.start);
    } else if (!item.fired) {
      // Later frames of the same loop pass this item again, and the flag keeps them from repeating
      // the call.
      item.fired = true;
      Fire(item.callback);
    }
    if (Aborted()) return;
  }
}

void SequenceNode::RestartLoop() {
  // Latest first, so where parts share a property the earliest one's start value is what stays.
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (item->part != nullptr) {
      item->part->Rewind();
    } else {
      item->fired = false;
    }
  }
}

}  // namespace engine::tween::detail
