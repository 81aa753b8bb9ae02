#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_engine.h"

namespace engine {

// Builds the objects of a scene by name; the app gives the world one (the data-file loader).
// Returns an error message, or nothing when the scene was built.
using SceneBuilder = std::function<std::optional<std::string>(World&, const std::string& name)>;

// The live objects, the frame's phases and the time. One per running game.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // A new root object of the current scene (or a child of `parent`), awake at once.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Takes a built, not yet awoken subtree (from a template) under `parent` and wakes it.
  GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent);

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // The first object, in drawing order, active in the hierarchy with this name. Objects whose
  // destruction is pending are still there until the frame ends.
  GameObject* Find(const std::string& name) const;
  // Every object with this name, active or not, in drawing order.
  std::vector<GameObject*> FindAll(const std::string& name) const;
  // The script T on the object Find gives, or null when the object or its script is missing
  // (for parts a scene may leave out; where one must be there, the caller names it in its
  // error).
  template <typename T>
  T* FindScript(const std::string& name) const {
    GameObject* holder = Find(name);
    return holder ? holder->GetComponent<T>() : nullptr;
  }

  // One frame: Start of new components, Update, routines, late systems, then the end of the
  // frame (destruction, scene load, end-of-frame systems).
  void Tick(double deltaSeconds);

  // Scene loads replace the current scene at the end of the frame.
  void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
  void LoadScene(const std::string& name);
  const std::string& ActiveScene() const { return activeScene_; }

  // The world's tweens play after the routines each frame; an object's tweens die with it.
  tween::TweenEngine& Tweens() { return tweens_; }

  // Systems that run after the tweens each frame and at its very end (the save).
  void AddLateSystem(std::function<void(double scaled, double real)> system);
  void AddEndOfFrameSystem(std::function<void()> system);
  // Told the id of every object as it is destroyed (tweens die with their object).
  void AddDestroyListener(std::function<void(uint64_t objectId)> listener);

  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale; }
  double DeltaTime() const { return deltaTime_; }
  double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double Time() const { return time_; }
  double RealTime() const { return realTime_; }
  uint64_t FrameCount() const { return frameCount_; }
  // Frames whose tick has ended; things that happen between two ticks (input) belong to the
  // coming frame.
  uint64_t FramesEnded() const { return framesEnded_; }

  // The size of a root object's parent rectangle: the screen in canvas units.
  static Vec2 RootSize();
  static void SetRootSize(Vec2 size);

  // The world whose frame is running (components reach time through it).
  static World& Current();

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component* component);
  void Unregister(Component* component);
  void CollectDestroyed();
  void ApplySceneLoad();
  void ForEachObject(const std::function<void(GameObject&)>& visit) const;
  void DestroyNow(std::unique_ptr<GameObject> object);
  // Runs one step of the frame, logging what it throws, so that the frame still ends.
  static void Guarded(const char* what, const std::function<void()>& run);

  tween::TweenEngine tweens_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;
  std::vector<std::function<void(double, double)>> lateSystems_;
  std::vector<std::function<void()>> endOfFrameSystems_;
  std::vector<std::function<void(uint64_t)>> destroyListeners_;
  SceneBuilder sceneBuilder_;
  std::optional<std::string> pendingScene_;
  std::string activeScene_;
  bool anyDestroyed_ = false;
  double timeScale_ = 1, deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, realTime_ = 0;
  uint64_t frameCount_ = 0;
  uint64_t framesEnded_ = 0;
  World* previous_ = nullptr;
};

}  // namespace engine
