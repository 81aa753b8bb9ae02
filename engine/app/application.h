#pragma once

// The engine, to read first. It is the platform layer and knows nothing of the game: the game
// hands it the two hooks of GameHooks below and reaches devices only through engine::Device()
// (engine/device/services.h), which tests and the driver fill with fakes. `make lint` fails when
// a file under engine/ includes the game.
//
// Where a frame goes. Application::Run ticks the World every 1/60 s (headless, the driver steps
// the same Tick by hand). Touches and keys are handled between ticks (engine/input): a tap
// reaches a Button, which calls the handler its data names, found only among the objects of the
// button's own data file (engine/input/button.h). World::Tick (engine/scene/world.cpp)
// then runs, in this order:
//   1. Start of each component made since the last frame, then Update of every live one;
//   2. the next step of each component's routines, C++20 coroutines that `co_await
//      engine::NextFrame()` or a wait (engine/scene/routine.h);
//   3. the tweens (engine/tween/tween_engine.h), then the late systems (layout);
//   4. objects destroyed during the frame are removed, a LoadScene asked for is applied, and the
//      end-of-frame systems run (the save is written there).
// Drawing is apart from ticking: in a window, Renderer draws the world only when the FramePacer
// (engine/app/frame_pacer.h) finds the frame changed, and then only the rectangles that changed
// (engine/render/draw_list.h), so a resting screen costs little.
//
// How a scene is built from data. A scene is a JSON file "Scenes/<name>.json" of root objects,
// a template a file such as "Prefabs/BlackOut" with one; engine::Loader (engine/scene/loader.h,
// where the format is written down) builds both. Each object lists its components by type name,
// made through the ComponentRegistry: the engine registers its own types
// (engine/app/engine_components.cpp), the game its scripts. A component reads its fields in
// Configure and checks what it refers to in Validate, before anything wakes; a wrong field or a
// missing object is an error naming the file and the object's path, and a scene that fails to
// load leaves the current one in place. Lifecycle of a component: engine/scene/component.h.
// Every JSON file of the engine (scenes, skeletons, keyed animations, the window's state) is
// read through the one strict reader, engine/scene/json_reader.h: an unknown field or a number
// out of range is an error with its path. Colours may be named ("color": "popupBackdrop"); the
// game registers the names (engine/scene/named_colours.h).

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame_pacer.h"
#include "engine/app/window_state.h"
#include "engine/input/back_key.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

// What the game gives the engine: how to start it in a fresh world, and how to forget the
// state it keeps outside the world (class-wide fields) when it is started again in the same
// process.
struct GameHooks {
  std::function<void(World&)> start;
  std::function<void()> forget;
};

// The running game: SDL, the world and its frame loop, drawing, input and tweens. In a window
// it ticks 60 times a second, waits for events between ticks and presents only the frames its
// FramePacer asks for (changed ones; at most 30 a second while only ambient motion moves, 20
// once the screen has been left alone for a while); headless it draws onto a software surface
// and frames are stepped by the driver.
//
// How a window draws. With a GPU, through SDL's accelerated renderer, the frame kept in a
// texture and copied whole to the window at each present, which a GPU does for next to nothing.
// Where the GL is a software rasteriser that copy is most of an idle screen's cost, so there
// SDL's software renderer draws on the window's own surface, which keeps its pixels between
// frames, and only the rectangles that changed are sent to the display: the same pixels the
// headless driver's screenshots show. SDL_RENDER_DRIVER, when set, chooses the renderer.
class Application {
 public:
  struct Options {
    bool headless = false;
    std::string title = "ミルモア";
    // Where the window's size, position and fullscreen state are kept between runs; none keeps
    // nothing.
    std::optional<std::filesystem::path> windowStateFile = {};
    // The window's icon, a packed picture or a PNG; without one the desktop shows its default.
    std::optional<std::filesystem::path> icon = {};
    // What Esc and a phone's back key tap: object names, in order of preference.
    std::vector<std::string> backButtons = {};
    // Called once the window has shown its first frame: what that frame need not wait for.
    std::function<void()> afterFirstPresent = {};
  };

  Application(Options options, GameHooks hooks);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Opens SDL and the drawing target; an error text when that fails.
  std::optional<std::string> Open();

  // Why a window could not be shown here, before anything is started: no display to show it on
  // and no video driver chosen explicitly (SDL_VIDEODRIVER, as tests choose "dummy"). Without
  // this a start with no display would fall back to an off-screen driver and run unseen.
  static std::optional<std::string> DisplayProblem();
  // Starts the game in a fresh world.
  void Start();
  // Throws the whole game away and starts it again, as a relaunched app.
  void Restart();

  // The window's loop, until the window is closed.
  void Run();
  // One pass of that loop without its wait: the events waiting, the ticks due, at most one
  // present. False once the window is closed. A host that owns the loop (a browser's animation
  // frames) calls it instead of Run.
  bool Pump();
  // One frame of `seconds`: the world's tick (tweens included).
  void Step(double seconds);
  // Draws the current frame onto the target.
  void Draw();
  // Writes the last drawn frame as a PNG; an error text on failure.
  std::optional<std::string> SaveScreenshot(const std::filesystem::path& file);

  // A key going down and coming up, from the window or the driver: F11 and Alt+Enter switch
  // fullscreen on and off, Esc and the back key tap the back buttons, other keys do nothing.
  void KeyDown(SDL_Keycode key, Uint16 modifiers);
  void KeyUp(SDL_Keycode key);

  World& world() { return *world_; }
  InputSystem& input() { return *input_; }

 private:
  void OpenWindowRenderer();
  // The world's tick, noting a scene that has just been built.
  void Tick(double seconds);
  // Part of the textures of a screen that has just come up, made while the fade still covers it.
  void PrepareAhead();
  // Shows what the last draw changed on the window's surface.
  void ShowChanged();
  void BuildWorld();
  void HandleEvent(const SDL_Event& event, bool& running);
  SDL_Rect Viewport() const;
  Vec2 ToScreen(int windowX, int windowY) const;
  static int FilterEvents(void* self, SDL_Event* event);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  void FollowTouchpad(const SDL_TouchFingerEvent& finger);
  // The window's place between runs.
  WindowState InitialWindowState() const;
  void NoteWindowPlace();
  void SaveWindowPlace() const;
  void SetWindowIcon();
  void ToggleFullscreen();

  Options options_;
  GameHooks hooks_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the headless target
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<World> world_;
  std::unique_ptr<InputSystem> input_;
  FramePacer pacer_;
  WindowState windowed_;  // the window's last place when neither fullscreen nor maximized
  BackKey backKey_;
  bool mouseDown_ = false;
  bool pointerEvent_ = false;   // since the last tick
  bool presented_ = false;      // the window has shown a frame
  bool windowSurface_ = false;  // drawn in software on the window's own surface
  bool showWhole_ = false;      // the window must be shown whole at its next present
  bool running_ = true;
  Uint64 due_ = 0;     // the next tick, in SDL's performance counter
  std::string scene_;  // the world's scene at the last tick
  int prepareFrames_ = 0;
  bool sceneJustBuilt_ = false;  // frames left in which a new screen's textures are made ahead
  Vec2 mouse_;
  // Fingers on a touchpad (normalised to the pad): not touches of the screen, but two of them
  // pinching zoom about the pointer.
  std::map<SDL_FingerID, Vec2> padFingers_;
  bool sdlOpen_ = false;
};

}  // namespace engine
