#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;
class Properties;

using RoutineId = uint64_t;

// A script on a scene object. Lifecycle, in order: Awake (when its object is made), OnEnable
// (each time it becomes active in the hierarchy), Start (before its first Update), Update (every
// frame while active), OnDisable (each time it stops being active), OnDestroy. Its routines stop
// when it becomes inactive or is destroyed.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Ambient motion (see engine/tween/tween_engine.h): what its Update and its routines change may
  // wait for the idle frame rate while nothing lively moves. For components that animate on
  // their own, such as an idle loop; set it in Awake, or whenever the motion changes kind.
  void SetAmbient(bool ambient = true) { ambient_ = ambient; }
  bool Ambient() const { return ambient_; }

  // Routines run their first step at once; later steps once per frame, from the next frame on
  // (a routine started by a tap or an Update does not step again before that frame is drawn).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRunning(RoutineId id) const;

  // Handlers callable by name from data files (a button's "OnClickList" with "Seed").
  using Handler = std::function<void(const std::string& argument)>;
  bool HasHandler(const std::string& name) const { return handlers_.count(name) != 0; }
  void InvokeHandler(const std::string& name, const std::string& argument);

  // Reads the properties a data file gives this component; throws DataError on bad values.
  virtual void Configure(Properties& properties);
  // Checks what the component refers to once its whole file is built (before it wakes);
  // returns what is wrong. Handlers are registered in constructors, so they can be checked here.
  virtual std::optional<std::string> Validate() { return std::nullopt; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void AddHandler(const std::string& name, Handler handler);

 private:
  friend class GameObject;
  friend class World;
  friend class Loader;

  struct RunningRoutine {
    RoutineId id;
    Routine routine;
    uint64_t startedBeforeFrameEnd;  // the world's count of ended frames when it started
    bool stopped = false;
  };

  void ResumeRoutines(double scaledDelta, double realDelta);

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool ambient_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  std::vector<RunningRoutine> routines_;
  std::map<std::string, Handler> handlers_;
};

}  // namespace engine
