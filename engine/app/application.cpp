#include "engine/app/application.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/device/app_events.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/render/grid_layout.h"
#include "engine/render/picture_file.h"
#include "engine/render/screen.h"
#include "engine/save/preference_store.h"
#include "engine/scene/change_counter.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// 0.1 s: beyond that, time lost to a stall is dropped rather than played at once.
constexpr int kMaxCatchUpTicks = 6;
constexpr float kPhoneAspect = 9.f / 16.f;
// A new screen is held black for 3 frames and fades in over 14: its textures are made in parts
// over those frames, each part small enough that no frame is lost, and what its scripts set a few
// frames in is made too.
constexpr int kPrepareFrames = 18;
constexpr double kPrepareSecondsAFrame = 0.006;

void FlushSave() {
  if (PreferenceStore* store = Device().preferences) store->Flush();
}

}  // namespace

Application::Application(Options options, GameHooks hooks)
    : options_(std::move(options)), hooks_(std::move(hooks)), backKey_(options_.backButtons) {}

Application::~Application() {
  FlushSave();
  input_.reset();
  world_.reset();
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlOpen_) {
    SDL_SetEventFilter(nullptr, nullptr);
    // Only what Open started: the audio device keeps its own part of SDL.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The drivers SDL falls back to when it finds no display: they show nothing.
bool Unseen(const char* driver) {
  return driver != nullptr &&
         (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
          std::strcmp(driver, "evdev") == 0);
}

}  // namespace

std::optional<std::string> Application::DisplayProblem() {
  if (Set("SDL_VIDEODRIVER") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return std::nullopt;
  return "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start "
         "the game from a desktop session";
}

std::optional<std::string> Application::Open() {
  if (!options_.headless) {
    if (std::optional<std::string> problem = DisplayProblem()) return problem;
  }
  if (options_.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // A phone's back key comes to the game as a key (see KeyDown) instead of closing it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return std::string("cannot start SDL: ") + SDL_GetError();
  sdlOpen_ = true;
  if (!options_.headless && !Set("SDL_VIDEODRIVER") && Unseen(SDL_GetCurrentVideoDriver())) {
    return std::string("no display to show the window on (SDL found only its ") +
           SDL_GetCurrentVideoDriver() + " video driver); start the game from a desktop session";
  }
  SDL_SetEventFilter(&Application::FilterEvents, this);
  if (options_.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    const WindowState place = InitialWindowState();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (place.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options_.title.c_str(), place.x, place.y, place.width, place.height,
                               flags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    windowed_ = place;
    NoteWindowPlace();
    SetWindowIcon();
    OpenWindowRenderer();
  }
  if (!sdlRenderer_) return std::string("cannot draw: ") + SDL_GetError();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdlRenderer_, &info);
  if (!options_.headless) Log(std::string("drawing with ") + (info.name ? info.name : "?"));
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (options_.headless) {
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, Renderer::Frames::kWhole, surface_);
  } else if (info.flags & SDL_RENDERER_SOFTWARE) {
    windowSurface_ = true;
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, Renderer::Frames::kKept,
                                           SDL_GetWindowSurface(window_));
  } else {
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, Renderer::Frames::kKeptInTexture);
  }
  SDL_Rect view = Viewport();
  Screen::SetSize({float(view.w), float(view.h)});
  return std::nullopt;
}

namespace {

// Whether an accelerated renderer's pixels are in fact drawn by the CPU (Mesa's software
// rasterisers, on a machine without a usable GPU driver).
bool RasterisedInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  // The renderer's context is current once it is made.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* software : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
    if (lower.find(software) != std::string::npos) return true;
  return false;
}

}  // namespace

void Application::OpenWindowRenderer() {
  // Drawn in software, the window's own surface keeps its pixels between frames and shows only
  // the rectangles that changed; through SDL's GL texture (its default under X11) every present
  // would copy the whole window again.
  if (!Set("SDL_FRAMEBUFFER_ACCELERATION")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Opening GL only to learn that it rasterises in software costs a start about 40 ms, so the
  // finding is kept beside the window's place; removing that file makes the game look again.
  std::optional<std::filesystem::path> remembered;
  if (options_.windowStateFile)
    remembered = options_.windowStateFile->parent_path() / "drawn-in-software";
  std::error_code error;
  if (remembered && !Set("SDL_RENDER_DRIVER") && std::filesystem::exists(*remembered, error)) {
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdlRenderer_) return;
  }
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // A GPU draws a full frame for next to nothing, but a software rasteriser behind the GL pays for
  // every pixel of the copy to the window: there SDL's own software renderer is the cheaper one.
  // A renderer asked for by name (SDL_RENDER_DRIVER) is kept.
  if (sdlRenderer_ && !Set("SDL_RENDER_DRIVER") && RasterisedInSoftware(sdlRenderer_)) {
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
      LogWarning(std::string("window: cannot draw on the window's surface: ") + SDL_GetError());
      sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    } else if (remembered) {
      std::filesystem::create_directories(remembered->parent_path(), error);
      std::ofstream(*remembered) << "the GL here rasterises in software\n";
    }
  }
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

void Application::BuildWorld() {
  input_.reset();
  world_.reset();
  world_ = std::make_unique<World>();
  scene_.clear();
  InstallLayoutPass(*world_);
  input_ = std::make_unique<InputSystem>(*world_);
  world_->AddEndOfFrameSystem(FlushSave);
  backKey_.Forget();
  if (renderer_) renderer_->ForgetTextures();
  MarkVisualChange();  // a new world is drawn even before it has anything in it
}

void Application::Start() {
  BuildWorld();
  if (hooks_.start) hooks_.start(*world_);
}

void Application::Restart() {
  FlushSave();
  // The old world's objects are destroyed before the game forgets its class-wide state.
  input_.reset();
  world_.reset();
  if (hooks_.forget) hooks_.forget();
  Start();
}

void Application::Step(double seconds) {
  Tick(seconds);
  PrepareAhead();
}

void Application::Tick(double seconds) {
  world_->Tick(seconds);
  if (world_->ActiveScene() != scene_) {
    scene_ = world_->ActiveScene();
    prepareFrames_ = kPrepareFrames;
    sceneJustBuilt_ = true;
  }
}

void Application::PrepareAhead() {
  if (prepareFrames_ <= 0 || !renderer_) return;
  // The frame that built the scene has spent its time: nothing is made ahead in it, but its
  // draw leaves out what the held black hides.
  const double budget = std::exchange(sceneJustBuilt_, false) ? 0 : kPrepareSecondsAFrame;
  if (budget > 0) --prepareFrames_;
  renderer_->Prepare(*world_, Viewport(), budget);
}

SDL_Rect Application::Viewport() const {
  int w = 720, h = 1280;
  if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  if (options_.headless) return {0, 0, w, h};
  // Letterboxed: the largest phone-shaped area in the middle of the window.
  int vw = w, vh = static_cast<int>(w / kPhoneAspect);
  if (vh > h) {
    vh = h;
    vw = static_cast<int>(h * kPhoneAspect);
  }
  return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

Vec2 Application::ToScreen(int windowX, int windowY) const {
  // Window coordinates to the letterboxed screen's pixels (high-density displays differ).
  int ww = 1, wh = 1, ow = 1, oh = 1;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
  float sx = ow / float(std::max(ww, 1)), sy = oh / float(std::max(wh, 1));
  SDL_Rect view = Viewport();
  return {windowX * sx - view.x, windowY * sy - view.y};
}

void Application::Draw() {
  SDL_Rect view = Viewport();
  Screen::SetSize({float(view.w), float(view.h)});
  // A window's first present is a screen: the frames before the first scene has anything in
  // it would show black.
  if (windowSurface_) renderer_->SetSoftwareTarget(SDL_GetWindowSurface(window_));
  const bool drawn = renderer_->Draw(*world_, view);
  if (window_ && (drawn || presented_)) {
    if (windowSurface_)
      ShowChanged();
    else
      SDL_RenderPresent(sdlRenderer_);
    if (!presented_ && options_.afterFirstPresent) options_.afterFirstPresent();
    presented_ = true;
  }
  pacer_.Presented();
}

void Application::ShowChanged() {
  SDL_RenderFlush(sdlRenderer_);
  const std::vector<SDL_Rect>& changed = renderer_->Changed();
  if (showWhole_) {
    SDL_UpdateWindowSurface(window_);
    showWhole_ = false;
  } else if (!changed.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  }
}

std::optional<std::string> Application::SaveScreenshot(const std::filesystem::path& file) {
  SDL_Rect view = Viewport();
  SDL_Surface* shot =
      SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return std::string("cannot make a picture: ") + SDL_GetError();
  std::optional<std::string> error;
  if (SDL_RenderReadPixels(sdlRenderer_, &view, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                           shot->pitch) != 0)
    error = std::string("cannot read the frame: ") + SDL_GetError();
  else if (IMG_SavePNG(shot, file.c_str()) != 0)
    error = "cannot write " + file.string() + ": " + SDL_GetError();
  SDL_FreeSurface(shot);
  return error;
}

int Application::FilterEvents(void*, SDL_Event* event) {
  // A phone may stop the app right after this event, so the save cannot wait for the frame.
  if (event->type == SDL_APP_WILLENTERBACKGROUND) FlushSave();
  return 1;
}

void Application::HandleEvent(const SDL_Event& e, bool& running) {
  switch (e.type) {
    case SDL_QUIT:
      // Closing the window is the desktop's way of leaving the game: as a phone does, the app
      // goes to the background first (reminders are scheduled then), and then it ends.
      FlushSave();
      AppEvents::SetPaused(true);
      running = false;
      break;
    case SDL_APP_DIDENTERBACKGROUND:
      AppEvents::SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      AppEvents::SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
        FlushSave();
        AppEvents::SetPaused(true);
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                 e.window.event == SDL_WINDOWEVENT_SHOWN) {
        AppEvents::SetPaused(false);
      }
      // The desktop may have lost what the window showed (uncovered, resized, shown again).
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_RESTORED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        showWhole_ = true;
      NoteWindowPlace();
      MarkVisualChange();
      break;
    case SDL_KEYDOWN:
      pointerEvent_ = true;
      if (!e.key.repeat) KeyDown(e.key.keysym.sym, e.key.keysym.mod);
      break;
    case SDL_KEYUP:
      KeyUp(e.key.keysym.sym);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = true;
        pointerEvent_ = true;
        input_->PointerDown(0, ToScreen(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        pointerEvent_ = pointerEvent_ || mouseDown_;
        mouse_ = ToScreen(e.motion.x, e.motion.y);
        input_->PointerMove(0, mouse_);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = false;
        pointerEvent_ = true;
        input_->PointerUp(0, ToScreen(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEWHEEL: {
      pointerEvent_ = true;
      float dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      Vec2 at = ToScreen(e.wheel.mouseX, e.wheel.mouseY);
      // Ctrl with the wheel is the desktop's pinch: away from the user enlarges.
      if (SDL_GetModState() & KMOD_CTRL)
        input_->Zoom(at, std::pow(1.1f, dy));
      else
        input_->Wheel(at, dy);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      pointerEvent_ = true;
      HandleFinger(e.tfinger);
      break;
    default:
      break;
  }
}

void Application::HandleFinger(const SDL_TouchFingerEvent& f) {
  SDL_TouchDeviceType device = SDL_GetTouchDeviceType(f.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
      device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
    FollowTouchpad(f);
    return;
  }
  SDL_Rect view = Viewport();
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
  Vec2 p{f.x * ow - view.x, f.y * oh - view.y};
  int id = static_cast<int>(f.fingerId % 1000) + 1;
  if (f.type == SDL_FINGERDOWN)
    input_->PointerDown(id, p);
  else if (f.type == SDL_FINGERMOTION)
    input_->PointerMove(id, p);
  else
    input_->PointerUp(id, p);
}

void Application::FollowTouchpad(const SDL_TouchFingerEvent& f) {
  auto distance = [this] {
    if (padFingers_.size() != 2) return 0.f;
    return (padFingers_.begin()->second - std::next(padFingers_.begin())->second).Length();
  };
  float before = distance();
  if (f.type == SDL_FINGERUP)
    padFingers_.erase(f.fingerId);
  else
    padFingers_[f.fingerId] = {f.x, f.y};
  float after = distance();
  if (f.type == SDL_FINGERMOTION && before > 1e-3f && after > 1e-3f)
    input_->Zoom(mouse_, after / before);
}

void Application::Run() {
  while (Pump()) {
    // Sleep until the next tick is due (rounded up: waking early would only spin), but wake at
    // once for input.
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 now = SDL_GetPerformanceCounter();
    if (due_ > now) {
      const int waitMs = static_cast<int>(((due_ - now) * 1000 + frequency - 1) / frequency);
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, waitMs)) HandleEvent(event, running_);
    }
  }
  SaveWindowPlace();
}

bool Application::Pump() {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 tick = std::max<Uint64>(1, static_cast<Uint64>(frequency * kFrameSeconds));
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event, running_);
  // Every tick is 1/60 s of game time. Ticks that fell behind are caught up before the next
  // present, but a long stall (a dragged window, a debugger, a hidden tab) is not made up.
  const Uint64 now = SDL_GetPerformanceCounter();
  if (due_ == 0) due_ = now;
  bool present = false, ticked = false;
  for (int ticks = 0; now >= due_ && ticks < kMaxCatchUpTicks; ++ticks) {
    Tick(kFrameSeconds);
    ticked = true;
    due_ += tick;
    present = pacer_.Due(pointerEvent_ || input_->Touching());
    pointerEvent_ = false;
  }
  if (now >= due_) due_ = now + tick;
  // Once a pass, however many ticks it caught up.
  if (ticked) PrepareAhead();
  if (present) Draw();
  return running_;
}

// ---------------------------------------------------------------------------------------------
// Keys

void Application::KeyDown(SDL_Keycode key, Uint16 modifiers) {
  // Screens that answer keys of their own read them from the input system, by name.
  input_->KeyDown(SDL_GetKeyName(key));
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  if (key == SDLK_F11 || (enter && (modifiers & KMOD_ALT))) {
    ToggleFullscreen();
  } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    backKey_.Press(*world_, *input_);
  }
}

void Application::KeyUp(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) backKey_.Release(*input_);
}

// ---------------------------------------------------------------------------------------------
// The window's place between runs

WindowState Application::InitialWindowState() const {
  if (options_.windowStateFile)
    if (std::optional<WindowState> kept = LoadWindowState(*options_.windowStateFile)) {
      // A place on a display that is gone would open the window out of sight.
      const SDL_Rect rect{kept->x, kept->y, kept->width, kept->height};
      for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(i, &display) == 0 && SDL_HasIntersection(&rect, &display))
          return *kept;
      }
      Log("window: the kept place is on no display; the window opens in the middle");
      return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kept->width, kept->height,
              kept->fullscreen};
    }
  // A phone-shaped window as tall as the desktop allows.
  SDL_Rect usable{0, 0, 720, 1280};
  SDL_GetDisplayUsableBounds(0, &usable);
  int h = std::min(1280, static_cast<int>(usable.h * 0.92));
  int w = static_cast<int>(h * kPhoneAspect);
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, false};
}

void Application::NoteWindowPlace() {
  if (!window_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
  // A desktop places a new window by its frame, so the frame's corner is kept: the window's own
  // would move it down by its title bar at every start.
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    windowed_.x -= left;
    windowed_.y -= top;
  }
}

void Application::SaveWindowPlace() const {
  if (!window_ || !options_.windowStateFile) return;
  WindowState state = windowed_;
  // A window that opened fullscreen in the middle of its display has no place of its own yet.
  if (SDL_WINDOWPOS_ISCENTERED(state.x) || SDL_WINDOWPOS_ISCENTERED(state.y))
    SDL_GetWindowPosition(window_, &state.x, &state.y);
  state.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SaveWindowState(*options_.windowStateFile, state);
}

void Application::SetWindowIcon() {
  if (!options_.icon) return;
  bool opaque = false;
  std::string error;
  SDL_Surface* icon = DecodePicture(*options_.icon, opaque, error);
  if (!icon) {
    LogWarning("window: no icon: " + error);
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Application::ToggleFullscreen() {
  if (!window_) return;
  NoteWindowPlace();
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  // The desktop's own resolution: no mode change, the phone-shaped screen letterboxed in it.
  if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    LogWarning(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
  MarkVisualChange();
}

}  // namespace engine
