#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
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
  // For a game that cannot start: answers the first command with "error MESSAGE" and reads no
  // further; the exit status is non-zero.
  static int Refuse(std::istream& in, std::ostream& out, const std::string& message);
  void RunFrames(int count);
  // Told the length of every frame the driver runs (fake devices that keep time).
  void AddFrameListener(std::function<void(double seconds)> listener);

  // The shown object of that name drawn on top, among the scene and the surviving objects. A
  // name may be a path "Parent/Child", each step a direct or deeper child of the one before.
  GameObject* FindShown(const std::string& name) const;
  // The shown one, else the last of that name that is not being destroyed.
  GameObject* FindNamed(const std::string& name) const;
  // The same among every object, shown or not.
  GameObject* Find(const std::string& name, bool shownOnly) const;

 private:
  void AddEngineCommands();
  // A press and a release on the named object, on consecutive frames; DoubleTap does it twice.
  driver::Reply Tap(const driver::Arguments& args);
  // The texts on screen, in drawing order, as JSON: for the contrast measurement.
  driver::Reply Texts(const driver::Arguments& args) const;
  driver::Reply TapAt(const driver::Arguments& args);
  driver::Reply Flick(const driver::Arguments& args);
  driver::Reply Drag(const driver::Arguments& args);
  driver::Reply Pinch(const driver::Arguments& args);
  driver::Reply DoubleTap(const driver::Arguments& args);
  driver::Reply Key(const driver::Arguments& args);
  void TouchAt(float x, float y);
  // One finger down at `from`, moved to `to` in equal steps a frame each, and lifted.
  void Stroke(Vec2 from, Vec2 to, int steps);
  // Canvas coordinates (720 × 1280, from the top left) to the screen's pixels.
  static Vec2 ToScreen(float x, float y);
  // The canvas point at the centre of a shown object, or the error.
  std::variant<Vec2, driver::Reply> CentreOf(const std::string& name) const;

  Application& app_;
  FakeClock& clock_;
  driver::CommandTable commands_;
  std::vector<std::function<void(double)>> frameListeners_;
  bool quit_ = false;
};

}  // namespace engine
