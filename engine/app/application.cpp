#include "engine/app/application.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "engine/device/app_events.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/render/grid_layout.h"
#include "engine/render/screen.h"
#include "engine/save/preference_store.h"
#include "engine/scene/change_counter.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kPhoneAspect = 9.f / 16.f;

void FlushSave() {
  if (PreferenceStore* store = Device().preferences) store->Flush();
}

}  // namespace

Application::Application(Options options, GameHooks hooks)
    : options_(std::move(options)), hooks_(std::move(hooks)) {}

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
    IMG_Quit();
    // Only what Open started: the audio device keeps its own part of SDL.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

std::optional<std::string> Application::Open() {
  if (options_.headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return std::string("cannot start SDL: ") + SDL_GetError();
  sdlOpen_ = true;
  IMG_Init(IMG_INIT_PNG);
  SDL_SetEventFilter(&Application::FilterEvents, this);
  if (options_.headless) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    // A phone-shaped window as tall as the desktop allows.
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    int h = std::min(1280, static_cast<int>(usable.h * 0.92));
    int w = static_cast<int>(h * kPhoneAspect);
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdlRenderer_) return std::string("cannot draw: ") + SDL_GetError();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && !options_.headless)
    Log(std::string("drawing with ") + info.name);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ = std::make_unique<Renderer>(sdlRenderer_, surface_);
  SDL_Rect view = Viewport();
  Screen::SetSize({float(view.w), float(view.h)});
  return std::nullopt;
}

void Application::BuildWorld() {
  input_.reset();
  world_.reset();
  world_ = std::make_unique<World>();
  InstallLayoutPass(*world_);
  input_ = std::make_unique<InputSystem>(*world_);
  world_->AddEndOfFrameSystem(FlushSave);
  if (renderer_) renderer_->ForgetTextures();
  drawnChanges_ = 0;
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
  world_->Tick(seconds);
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
  renderer_->Draw(*world_, view);
  if (window_) SDL_RenderPresent(sdlRenderer_);
  drawnChanges_ = VisualChangeCount();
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
      MarkVisualChange();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = true;
        input_->PointerDown(0, ToScreen(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input_->PointerMove(0, ToScreen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID) {
        mouseDown_ = false;
        input_->PointerUp(0, ToScreen(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEWHEEL: {
      float dy = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      input_->Wheel(ToScreen(e.wheel.mouseX, e.wheel.mouseY), dy);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      SDL_Rect view = Viewport();
      int ow = 1, oh = 1;
      SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
      Vec2 p{e.tfinger.x * ow - view.x, e.tfinger.y * oh - view.y};
      int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
      if (e.type == SDL_FINGERDOWN)
        input_->PointerDown(id, p);
      else if (e.type == SDL_FINGERMOTION)
        input_->PointerMove(id, p);
      else
        input_->PointerUp(id, p);
      break;
    }
    default:
      break;
  }
}

void Application::Run() {
  bool running = true;
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (running) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, running);
    Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (a dragged window, a debugger) must not become one huge step.
    double dt = std::min(0.1, double(now - last) / frequency);
    last = now;
    Step(dt);
    if (VisualChangeCount() != drawnChanges_) Draw();
    // Sleep until the next frame is due, but wake at once for input.
    double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
    int waitMs = static_cast<int>((kFrameSeconds - spent) * 1000);
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) HandleEvent(event, running);
  }
}

}  // namespace engine
