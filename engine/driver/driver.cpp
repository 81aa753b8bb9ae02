#include "engine/driver/driver.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/application.h"
#include "engine/device/app_events.h"
#include "engine/device/log.h"
#include "engine/device/random.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/text/quote.h"
#include "engine/time/fake_clock.h"

namespace engine {

using driver::Arguments;
using driver::Reply;

namespace {

std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Blank lines and comments are not commands.
bool IsCommand(const std::string& line) {
  return line.find_first_not_of(" \t\r") != std::string::npos && line[0] != '#';
}

Reply NeedsArguments(size_t count, const Arguments& args, const char* usage) {
  if (args.size() == count) return Reply::Ok();
  return Reply::Error(std::string("usage: ") + usage);
}

}  // namespace

Driver::Driver(Application& app, FakeClock& clock) : app_(app), clock_(clock) {
  AddEngineCommands();
}

void Driver::AddFrameListener(std::function<void(double)> listener) {
  frameListeners_.push_back(std::move(listener));
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    clock_.Advance(kFrameSeconds);
    for (auto& listener : frameListeners_) listener(kFrameSeconds);
    app_.Step(kFrameSeconds);
  }
}

GameObject* Driver::FindShown(const std::string& name) const {
  return TopmostShown(app_.world(), name);
}

void Driver::TouchAt(float x, float y) {
  // Canvas coordinates (720 × 1280, from the top left) to the screen's pixels.
  Vec2 screen = Screen::Size();
  Vec2 p{x * screen.x / Canvas::kReferenceResolution.x,
         y * screen.y / Canvas::kReferenceResolution.y};
  app_.input().PointerDown(1, p);
  RunFrames(1);
  app_.input().PointerUp(1, p);
  RunFrames(1);
}

Reply Driver::Tap(const Arguments& args) {
  if (args.size() != 1) return Reply::Error("usage: tap NAME");
  GameObject* object = FindShown(args[0]);
  if (!object) return Reply::Error("no shown object named " + Quote(args[0]));
  std::optional<Vec2> centre = ScreenCentre(*object);
  if (!centre) return Reply::Error(Quote(args[0]) + " is not on a canvas");
  Vec2 screen = Screen::Size();
  TouchAt(centre->x * Canvas::kReferenceResolution.x / screen.x,
          centre->y * Canvas::kReferenceResolution.y / screen.y);
  return Reply::Ok();
}

Reply Driver::TapAt(const Arguments& args) {
  if (args.size() != 2) return Reply::Error("usage: tap-at X Y");
  auto x = Number(args[0]), y = Number(args[1]);
  if (!x || !y) return Reply::Error("tap-at takes two numbers, canvas coordinates");
  TouchAt(static_cast<float>(*x), static_cast<float>(*y));
  return Reply::Ok();
}

Reply Driver::Flick(const Arguments& args) {
  if (args.size() != 1 || (args[0] != "left" && args[0] != "right"))
    return Reply::Error("usage: flick left|right");
  // A quick swipe through the middle of the screen: 300 canvas units in 6 frames.
  Vec2 screen = Screen::Size();
  float k = screen.x / Canvas::kReferenceResolution.x;
  float from = args[0] == "left" ? 510 : 210, to = args[0] == "left" ? 210 : 510;
  float y = 640 * k;
  app_.input().PointerDown(1, {from * k, y});
  for (int i = 1; i <= 6; ++i) {
    RunFrames(1);
    app_.input().PointerMove(1, {(from + (to - from) * i / 6.f) * k, y});
  }
  app_.input().PointerUp(1, {to * k, y});
  RunFrames(1);
  return Reply::Ok();
}

Reply Driver::Key(const Arguments& args) {
  if (args.empty()) return Reply::Error("usage: key NAME");
  // SDL's names, some of which have spaces ("AC Back").
  std::string name = args[0];
  for (size_t i = 1; i < args.size(); ++i) name += " " + args[i];
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return Reply::Error("no key named " + Quote(name));
  // Held for a frame, as a finger's tap is.
  app_.KeyDown(key, KMOD_NONE);
  RunFrames(1);
  app_.KeyUp(key);
  RunFrames(1);
  return Reply::Ok();
}

void Driver::AddEngineCommands() {
  commands_.Add("frames", [this](const Arguments& a) {
    if (a.size() != 1) return Reply::Error("usage: frames N");
    auto n = Number(a[0]);
    if (!n || *n < 0 || *n != std::floor(*n) || *n > 10'000'000)
      return Reply::Error("frames takes a whole number of frames");
    RunFrames(static_cast<int>(*n));
    return Reply::Ok();
  });
  commands_.Add("wait", [this](const Arguments& a) {
    if (a.size() != 1) return Reply::Error("usage: wait SECONDS");
    auto s = Number(a[0]);
    if (!s || *s < 0 || *s > 1'000'000) return Reply::Error("wait takes seconds, 0 or more");
    RunFrames(static_cast<int>(std::lround(*s / kFrameSeconds)));
    return Reply::Ok();
  });
  commands_.Add("tap", [this](const Arguments& a) { return Tap(a); });
  commands_.Add("tap-at", [this](const Arguments& a) { return TapAt(a); });
  commands_.Add("flick", [this](const Arguments& a) { return Flick(a); });
  commands_.Add("key", [this](const Arguments& a) { return Key(a); });
  commands_.Add("scene", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "scene"); !r.ok) return r;
    return Reply::Ok(app_.world().ActiveScene());
  });
  commands_.Add("shown", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "shown NAME"); !r.ok) return r;
    return Reply::Ok(FindShown(a[0]) ? "true" : "false");
  });
  commands_.Add("exists", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "exists NAME"); !r.ok) return r;
    for (GameObject* o : app_.world().FindAll(a[0]))
      if (!o->IsDestroyed()) return Reply::Ok("true");
    return Reply::Ok("false");
  });
  commands_.Add("text", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "text NAME"); !r.ok) return r;
    GameObject* o = FindShown(a[0]);
    if (!o) {
      for (GameObject* any : app_.world().FindAll(a[0]))
        if (!any->IsDestroyed()) o = any;
    }
    if (!o) return Reply::Error("no object named " + Quote(a[0]));
    Label* label = o->GetComponent<Label>();
    if (!label) return Reply::Error(Quote(a[0]) + " has no text");
    return Reply::Ok(nlohmann::json(label->Text()).dump());
  });
  commands_.Add("log", [](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "log"); !r.ok) return r;
    return Reply::Ok(nlohmann::json(TakeLogLines())
                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
  commands_.Add("seed", [](const Arguments& a) {
    if (a.size() != 1) return Reply::Error("usage: seed N");
    uint64_t seed = 0;
    auto [end, error] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), seed);
    if (error != std::errc() || end != a[0].data() + a[0].size())
      return Reply::Error("seed takes a whole number, 0 or more");
    Random::Seed(seed);
    return Reply::Ok();
  });
  commands_.Add("pause", [](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "pause"); !r.ok) return r;
    AppEvents::SetPaused(true);
    return Reply::Ok();
  });
  commands_.Add("resume", [](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "resume"); !r.ok) return r;
    AppEvents::SetPaused(false);
    return Reply::Ok();
  });
  commands_.Add("restart", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "restart"); !r.ok) return r;
    app_.Restart();
    return Reply::Ok();
  });
  commands_.Add("screenshot", [this](const Arguments& a) {
    if (a.size() != 1) return Reply::Error("usage: screenshot FILE.png");
    app_.Draw();
    if (auto error = app_.SaveScreenshot(a[0])) return Reply::Error(*error);
    return Reply::Ok();
  });
  commands_.Add("draw", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "draw"); !r.ok) return r;
    app_.Draw();
    return Reply::Ok();
  });
  commands_.Add("quit", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "quit"); !r.ok) return r;
    quit_ = true;
    return Reply::Ok();
  });
}

int Driver::Run(std::istream& in, std::ostream& out) {
  bool failed = false;
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    if (!IsCommand(line)) continue;
    Reply reply = commands_.Run(line);
    failed |= !reply.ok;
    out << reply.Line() << '\n' << std::flush;
  }
  return failed ? 1 : 0;
}

int Driver::Refuse(std::istream& in, std::ostream& out, const std::string& message) {
  std::string line;
  while (std::getline(in, line))
    if (IsCommand(line)) break;
  out << driver::Reply::Error(message).Line() << '\n' << std::flush;
  return 1;
}

}  // namespace engine
