#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/driver/command_table.h"
#include "engine/math/vec.h"

namespace engine {

class Application;
class FakeClock;
class GameObject;

// Plays the game headless from a script: one command a line, one answer a line ("ok",
// "ok VALUE" or "error MESSAGE"), flushed before the next command is read. Frames are stepped
// by 1/60 s, moving the fake device clock with them. The game adds its own commands.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  Driver(Application& app, FakeClock& clock);

  driver::CommandTable& Commands() { return commands_; }
  // Runs to the end of the input or "quit"; the exit status: 0 when every command succeeded.
  int Run(std::istream& in, std::ostream& out);
  void RunFrames(int count);
  // Told the length of every frame the driver runs (fake devices that keep time).
  void AddFrameListener(std::function<void(double seconds)> listener);

  // The shown object of that name drawn on top, among the scene and the surviving objects. A
  // name may be a path "Row3/NameText", each step a direct or deeper child of the one before.
  GameObject* FindShown(const std::string& name) const;
  // Every object, shown or not, that the name or path names.
  std::vector<GameObject*> FindAll(const std::string& path) const;
  // The shown one, else the last of any.
  GameObject* FindNamed(const std::string& name) const;

 private:
  void AddEngineCommands();
  driver::Reply Tap(const driver::Arguments& args);
  driver::Reply TapAt(const driver::Arguments& args);
  driver::Reply DoubleTap(const driver::Arguments& args);
  driver::Reply Drag(const driver::Arguments& args);
  // The centre of the shown object in canvas units, or the failure to answer.
  std::optional<Vec2> CanvasCentre(const std::string& name, driver::Reply& failure) const;
  Vec2 ToScreen(Vec2 canvas) const;
  driver::Reply Flick(const driver::Arguments& args);
  void TouchAt(float x, float y);

  Application& app_;
  FakeClock& clock_;
  driver::CommandTable commands_;
  std::vector<std::function<void(double)>> frameListeners_;
  bool quit_ = false;
};

}  // namespace engine
