#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween_node.h"

namespace engine::tween::detail {

enum class Placement {
  kAppend,  // at the end of the timeline
  kJoin,    // with the tween or sequence placed last
  kInsert,  // at a given time
};

// A timeline of nested nodes and callbacks, each at a start time. It drives its parts itself:
// each part plays at the sequence's position minus its start time.
class SequenceNode final : public Node {
 public:
  explicit SequenceNode(uint64_t nodeId) : Node(nodeId, Ease::Linear) {}

  void Place(Placement placement, double at, Node& part);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void InsertCallback(double at, std::function<void()> callback);

  bool HasOwner(uint64_t ownerId) const override;
  void ForEachNested(const std::function<void(Node&)>& visit) override;
  bool IsSequence() const override { return true; }

 private:
  struct Item {
    double start = 0;
    Node* part = nullptr;  // owned by the engine; null for a callback
    std::function<void()> callback;
    bool fired = false;  // the callback ran in the current loop
  };

  void Render(double local, int64_t loop) override;
  void RestartLoop() override;
  void ShowStart() override { RestartLoop(); }
  void AddItem(Item item);

  std::vector<Item> items_;  // by start time; equal times keep the order they were added in
  double lastTweenStart_ = 0;
};

}  // namespace engine::tween::detail
