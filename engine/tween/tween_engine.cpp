/*
 * Owns the nodes in a map by id and plays the top-level ones from a list in creation order.
 * Handles hold just an engine pointer and an id, so each call looks its node up again and finds
 * nothing once the tree is dead. A new node starts as a root; placing it in a sequence gives it a
 * parent, after which Update skips it and the sequence drives it. Kills set flags, and Reap frees
 * dead trees only when depth_ is 0, so a node is not destroyed while its own callback is still on
 * the stack.
 */
#include "engine/tween/tween_engine.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/device/log.h"
#include "engine/scene/change_counter.h"
#include "engine/tween/path_node.h"
#include "engine/tween/value_node.h"

namespace engine::tween {
namespace {

// NaN fails the comparison and infinity the finite test, so both become 0, as does a negative
// delta. Either one added to elapsed would stay there for good.
double SafeDelta(float delta) {
  return delta > 0 && std::isfinite(delta) ? delta : 0.0;
}

double SafeSeconds(float seconds) {
  return SafeDelta(seconds);
}

}  // namespace

// ---- Options shared by both handle kinds ----

template <typename Self>
detail::Node* TweenOptions<Self>::Find() const {
  // A default-made handle has no engine and does nothing silently; one whose tween is gone gets
  // the log warning.
  return engine_ != nullptr ? engine_->FindForChange(id_) : nullptr;
}

template <typename Self>
Self& TweenOptions<Self>::SetEase(Ease ease) {
  if (detail::Node* node = Find()) node->ease = ease;
  return Chain();
}

template <typename Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
  if (detail::Node* node = Find()) node->delay = SafeSeconds(seconds);
  return Chain();
}

template <typename Self>
Self& TweenOptions<Self>::SetRealTime(bool realTime) {
  if (detail::Node* node = Find()) node->realTime = realTime;
  return Chain();
}

template <typename Self>
Self& TweenOptions<Self>::SetAmbient(bool ambient) {
  if (detail::Node* node = Find()) node->ambient = ambient;
  return Chain();
}

template <typename Self>
Self& TweenOptions<Self>::SetOwner(uint64_t ownerId) {
  if (detail::Node* node = Find()) node->owner = ownerId;
  return Chain();
}

template <typename Self>
Self& TweenOptions<Self>::OnStart(Callback callback) {
  // A node holds one callback of each kind, so a second call replaces the first.
  if (detail::Node* node = Find()) node->onStart = std::move(callback);
  return Chain();
}

template <typename Self>
Self& TweenOptions<Self>::OnUpdate(Callback callback) {
  if (detail::Node* node = Find()) node->onUpdate = std::move(callback);
  return Chain();
}

template <typename Self>
Self& TweenOptions<Self>::OnComplete(Callback callback) {
  if (detail::Node* node = Find()) node->onComplete = std::move(callback);
  return Chain();
}

template <typename Self>
bool TweenOptions<Self>::Kill(bool complete) {
  // Goes to the engine directly, not through Find, so killing a tween that has already finished
  // logs no warning.
  return engine_ != nullptr && engine_->Kill(id_, complete);
}

template <typename Self>
bool TweenOptions<Self>::IsActive() const {
  return engine_ != nullptr && engine_->IsActive(id_);
}

// The member templates are defined in this file, so these two instantiations are what other files
// link against; a further handle type would need its own line here.
template class TweenOptions<Tween>;
template class TweenOptions<TweenSequence>;

namespace {

// Any negative count becomes -1 (forever) and 0 becomes one play: -5 gives -1, 0 gives 1, 3 gives
// 3.
int ClampLoops(int count) {
  return count < 0 ? -1 : std::max(count, 1);
}

}  // namespace

Tween& Tween::SetLoops(int count, LoopType type) {
  if (detail::Node* node = Find()) {
    node->loops = ClampLoops(count);
    node->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (detail::Node* node = Find()) node->SetRelative(relative);
  return *this;
}

// ---- Sequence building ----

TweenSequence& TweenSequence::Place(detail::Placement placement, float time,
                                    const TweenEngine* partEngine, TweenId part) {
  if (engine_ != nullptr) engine_->Place(id_, placement, time, partEngine, part);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  if (engine_ == nullptr) return *this;
  if (detail::SequenceNode* sequence = engine_->FindSequenceForChange(id_)) {
    sequence->AppendInterval(SafeSeconds(seconds));
  }
  return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
  if (engine_ == nullptr) return *this;
  if (detail::SequenceNode* sequence = engine_->FindSequenceForChange(id_)) {
    sequence->PrependInterval(SafeSeconds(seconds));
  }
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(Callback callback) {
  if (engine_ == nullptr) return *this;
  if (detail::SequenceNode* sequence = engine_->FindSequenceForChange(id_)) {
    // The callback lands on the end as it is now. After a 1.5 s part it sits at 1.5, and a part
    // appended next also starts at 1.5 but is played after it, since equal times keep their order.
    sequence->InsertCallback(sequence->duration, std::move(callback));
  }
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float time, Callback callback) {
  if (engine_ == nullptr) return *this;
  if (detail::SequenceNode* sequence = engine_->FindSequenceForChange(id_)) {
    sequence->InsertCallback(SafeSeconds(time), std::move(callback));
  }
  return *this;
}

TweenSequence& TweenSequence::SetLoops(int count) {
  if (detail::Node* node = Find()) {
    node->loops = ClampLoops(count);
    node->loopType = LoopType::Restart;
  }
  return *this;
}

// ---- The engine ----

TweenEngine::TweenEngine() = default;
// Nodes still running are freed along with the map and not completed, so their OnComplete does not
// fire.
TweenEngine::~TweenEngine() = default;

// Ids count up and are not reused, so an old handle cannot come to name a newer tween. The map
// holds pointers, so a node keeps its address when the map grows, which the root list and parent
// links rely on.
template <typename N, typename... Args>
N& TweenEngine::Adopt(Args&&... args) {
  const TweenId id = nextId_++;
  auto node = std::make_unique<N>(id, std::forward<Args>(args)...);
  N& placed = *node;
  nodes_.emplace(id, std::move(node));
  roots_.push_back(&placed);
  return placed;
}

template <typename T>
Tween TweenEngine::MakeValue(Getter<T> get, Setter<T> set, T target, float duration, bool from) {
  using Node = detail::ValueNode<T>;
  // The target is the end value for To and the start value for From; the direction tells the node
  // which.
  auto& node = Adopt<Node>(std::move(get), std::move(set), target, SafeSeconds(duration),
                           from ? Node::Direction::kFrom : Node::Direction::kTo);
  return Tween(this, node.id);
}

Tween TweenEngine::To(Getter<float> get, Setter<float> set, float end, float duration) {
  return MakeValue(std::move(get), std::move(set), end, duration, false);
}
Tween TweenEngine::To(Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float duration) {
  return MakeValue(std::move(get), std::move(set), end, duration, false);
}
Tween TweenEngine::To(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration) {
  return MakeValue(std::move(get), std::move(set), end, duration, false);
}
Tween TweenEngine::To(Getter<Color> get, Setter<Color> set, Color end, float duration) {
  return MakeValue(std::move(get), std::move(set), end, duration, false);
}
Tween TweenEngine::From(Getter<float> get, Setter<float> set, float start, float duration) {
  return MakeValue(std::move(get), std::move(set), start, duration, true);
}
Tween TweenEngine::From(Getter<Vec2> get, Setter<Vec2> set, Vec2 start, float duration) {
  return MakeValue(std::move(get), std::move(set), start, duration, true);
}
Tween TweenEngine::From(Getter<Vec3> get, Setter<Vec3> set, Vec3 start, float duration) {
  return MakeValue(std::move(get), std::move(set), start, duration, true);
}
Tween TweenEngine::From(Getter<Color> get, Setter<Color> set, Color start, float duration) {
  return MakeValue(std::move(get), std::move(set), start, duration, true);
}

Tween TweenEngine::Path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints,
                        float duration, int subdivisionsPerSegment) {
  auto& node = Adopt<detail::PathNode>(std::move(get), std::move(set), std::move(waypoints),
                                       SafeSeconds(duration), subdivisionsPerSegment);
  return Tween(this, node.id);
}

// The sequence is a root from the start, still empty. It has to be built before the Update that
// starts it, because building calls are refused after that.
TweenSequence TweenEngine::Sequence() {
  return TweenSequence(this, Adopt<detail::SequenceNode>().id);
}

Tween TweenEngine::DelayedCall(float seconds, Callback call, bool realTime) {
  auto& node = Adopt<detail::IntervalNode>(SafeSeconds(seconds));
  // The call is stored as the completion callback, so OnComplete on the returned handle replaces
  // it, and killing with complete = true makes the call early.
  node.onComplete = std::move(call);
  node.realTime = realTime;
  return Tween(this, node.id);
}

detail::Node* TweenEngine::Find(TweenId id) const {
  const auto found = nodes_.find(id);
  // Asks the root, not the node: a part is gone when its whole tree is, even if Reap has not freed
  // it yet, while a part that has finished inside a live sequence can still be found.
  return found != nodes_.end() && !found->second->Root().Dead() ? found->second.get() : nullptr;
}

detail::Node* TweenEngine::FindForChange(TweenId id) const {
  detail::Node* node = Find(id);
  if (node == nullptr) LogWarning("tween " + std::to_string(id) + " is no longer running");
  return node;
}

// The id must come from a TweenSequence handle, which is what makes the cast at the end valid.
detail::SequenceNode* TweenEngine::FindSequenceForChange(TweenId id) const {
  detail::Node* node = FindForChange(id);
  if (node == nullptr) return nullptr;
  // Render walks the item list, and inserting into it during that walk would invalidate the
  // iterators.
  if (node->begun) {
    LogWarning("sequence " + std::to_string(id) + " has started and cannot change");
    return nullptr;
  }
  return static_cast<detail::SequenceNode*>(node);
}

void TweenEngine::Place(TweenId sequenceId, detail::Placement placement, float time,
                        const TweenEngine* partEngine, TweenId partId) {
  detail::SequenceNode* sequence = FindSequenceForChange(sequenceId);
  if (sequence == nullptr) return;
  // Each engine numbers its tweens from 1, so an id from another engine could match an unrelated
  // tween here.
  detail::Node* part = partEngine == this ? Find(partId) : nullptr;
  const auto refuse = [&](const char* why) {
    LogWarning("tween " + std::to_string(partId) + " not added to sequence " +
               std::to_string(sequenceId) + ": " + why);
  };
  if (part == nullptr) return refuse("it is not running in this engine");
  if (part->parent != nullptr) return refuse("it is already in a sequence");
  if (part->begun) return refuse("it has already started");
  // The part is known to have no parent, so comparing it with the sequence's topmost ancestor
  // catches longer cycles too: with B inside A, adding A to B finds that B's root is A.
  if (&sequence->Root() == part) return refuse("a sequence cannot contain itself");
  // The part stays in the root list for now; Update skips it because of its parent, and the next
  // Reap drops it from the list.
  part->parent = sequence;
  // The part's length is measured once, here, so a delay or loop count given to it later does not
  // lengthen the timeline.
  sequence->Place(placement, SafeSeconds(time), *part);
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta) {
  // A nested call would advance the tweens a second time within the same frame.
  if (updating_) {
    LogWarning("tween update called from a tween callback; ignored");
    return;
  }
  updating_ = true;
  const double scaled = SafeDelta(scaledDelta);
  const double unscaled = SafeDelta(unscaledDelta);
  ++depth_;
  // By index and up to the count at the start: callbacks may add roots, which wait a frame.
  const size_t count = roots_.size();
  // A callback that makes a tween can reallocate the list, which an iterator would not survive.
  // The raised depth_ holds off Reap, so entries do not shift under the index either.
  for (size_t i = 0; i < count; ++i) {
    detail::Node& root = *roots_[i];
    // Checked at each step, since a callback earlier in this loop may have killed this root or
    // placed it in a sequence.
    if (root.parent != nullptr || root.Dead()) continue;
    root.elapsed += root.realTime ? unscaled : scaled;
    // Lasts for this one root, so changes made by its setters and callbacks count as ambient along
    // with it.
    AmbientScope scope(root.ambient);
    Drive(root, root.elapsed);
  }
  // Lowered before Reap, which returns at once while depth_ is above 0.
  --depth_;
  updating_ = false;
  Reap();
}

// The position is the total time since the tween was made, not a step. The busy flag tells Kill
// that this tree is playing, so a completion asked for now is left for the end of this method.
void TweenEngine::Drive(detail::Node& root, double position) {
  root.busy = true;
  root.GoTo(position);
  root.busy = false;
  // A callback asked to complete this tree while it was playing; finish it now it has returned.
  if (root.completeRequested) {
    root.completeRequested = false;
    Complete(root);
  }
}

void TweenEngine::Complete(detail::Node& root) {
  ++depth_;
  // A postponed Kill has already set this flag, and the tree must count as alive again to play to
  // its end.
  root.killed = false;
  root.completing = true;
  root.forceFinalLoop = true;
  root.busy = true;
  // Infinity lies past the end of any timeline, and the forced final loop gives a forever loop an
  // end to reach.
  root.GoTo(std::numeric_limits<double>::infinity());
  root.busy = false;
  root.completing = false;
  root.killed = true;  // done, or killed outright by one of its own callbacks meanwhile
  --depth_;
}

bool TweenEngine::Kill(TweenId id, bool complete) {
  detail::Node* node = Find(id);
  if (node == nullptr) return false;
  detail::Node& root = node->Root();
  // A callback of the completing tree asked for completion again; it is already under way, and
  // starting over would recurse.
  if (complete && root.completing) return true;
  if (complete && !root.busy) {
    Complete(root);
  } else {
    // Reached by a plain kill, or by a completion asked for while the tree is playing. In the
    // second case the tree stops now and Drive completes it once GoTo has returned.
    root.killed = true;
    root.completeRequested = complete;
  }
  Reap();
  return true;
}

int TweenEngine::KillOwner(uint64_t ownerId) {
  // 0 is the owner of tweens that were given none, so matching it would kill all of those.
  if (ownerId == 0) return 0;
  int killed = 0;
  for (detail::Node* root : roots_) {
    // The root answers for its parts, so one owned part brings down the whole sequence, which
    // counts once in the result.
    if (root->parent != nullptr || root->Dead() || !root->HasOwner(ownerId)) continue;
    root->killed = true;
    root->completeRequested = false;
    ++killed;
  }
  Reap();
  return killed;
}

void TweenEngine::KillAll() {
  for (detail::Node* root : roots_) {
    root->killed = true;
    // Withdraws a completion that Drive has yet to carry out, so nothing is completed after this
    // call.
    root->completeRequested = false;
  }
  Reap();
}

int TweenEngine::RunningCount() const {
  int running = 0;
  for (const detail::Node* root : roots_) {
    // Dead and nested entries can remain in the list until the next Reap, so both are left out of
    // the count.
    if (root->parent == nullptr && !root->Dead()) ++running;
  }
  return running;
}

bool TweenEngine::IsActive(TweenId id) const {
  return Find(id) != nullptr;
}

void TweenEngine::Reap() {
  if (depth_ > 0) return;
  // Unlink first and free afterwards: freeing a sequence frees its parts, which may still be
  // listed further on if they were made before being added to it.
  std::vector<detail::Node*> dead;
  size_t kept = 0;
  // Compacts the list in place, keeping its order: with A alive, B nested, C dead and D alive it
  // becomes A, D, and C goes to the dead list. B leaves this list but stays in the map, owned
  // there as before.
  for (detail::Node* root : roots_) {
    if (root->parent != nullptr) continue;
    if (root->Dead()) {
      dead.push_back(root);
    } else {
      roots_[kept++] = root;
    }
  }
  roots_.resize(kept);
  for (detail::Node* root : dead) {
    // The ids are gathered before anything is erased, because the walk through the parts needs the
    // sequence and its nested nodes still alive.
    std::vector<TweenId> ids{root->id};
    root->ForEachNested([&ids](detail::Node& part) { ids.push_back(part.id); });
    for (TweenId id : ids) nodes_.erase(id);
  }
}

}  // namespace engine::tween
