#include "engine/driver/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/application.h"
#include "engine/device/app_events.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/device/random.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/scene/properties.h"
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

namespace {

// "Row3/NameText": the names of an object and of ancestors of it, nearest last, each step a
// direct or deeper child of the one before.
std::vector<std::string> PathSteps(const std::string& path) {
  std::vector<std::string> steps;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    steps.push_back(path.substr(start, slash - start));
  steps.push_back(path.substr(start));
  return steps;
}

bool MatchesPath(const GameObject& o, const std::vector<std::string>& steps) {
  if (o.Name() != steps.back()) return false;
  const GameObject* at = o.Parent();
  for (size_t i = steps.size() - 1; i-- > 0;) {
    while (at && at->Name() != steps[i]) at = at->Parent();
    if (!at) return false;
    at = at->Parent();
  }
  return true;
}

}  // namespace

std::vector<GameObject*> Driver::FindAll(const std::string& path) const {
  const std::vector<std::string> steps = PathSteps(path);
  std::vector<GameObject*> found;
  for (GameObject* o : app_.world().FindAll(steps.back()))
    if (!o->IsDestroyed() && MatchesPath(*o, steps)) found.push_back(o);
  return found;
}

GameObject* Driver::FindNamed(const std::string& name) const {
  if (GameObject* shown = FindShown(name)) return shown;
  std::vector<GameObject*> any = FindAll(name);
  return any.empty() ? nullptr : any.back();
}

GameObject* Driver::FindShown(const std::string& name) const {
  // Drawing order: objects off the canvases first, then the canvases as they are drawn; the
  // last match wins.
  const std::vector<std::string> steps = PathSteps(name);
  GameObject* found = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (MatchesPath(o, steps)) found = &o;
    for (auto& child : o.Children()) visit(*child);
  };
  for (auto& root : app_.world().Roots())
    if (!root->GetComponent<Canvas>()) visit(*root);
  for (Canvas* canvas : Canvas::InDrawingOrder(app_.world())) visit(canvas->gameObject());
  return found;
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

std::optional<Vec2> Driver::CanvasCentre(const std::string& name, Reply& failure) const {
  GameObject* object = FindShown(name);
  if (!object) {
    failure = Reply::Error("no shown object named " + name);
    return std::nullopt;
  }
  std::optional<Vec2> centre = ScreenCentre(*object);
  if (!centre) {
    failure = Reply::Error(name + " is not on a canvas");
    return std::nullopt;
  }
  Vec2 screen = Screen::Size();
  return Vec2{centre->x * Canvas::kReferenceResolution.x / screen.x,
              centre->y * Canvas::kReferenceResolution.y / screen.y};
}

Vec2 Driver::ToScreen(Vec2 canvas) const {
  Vec2 screen = Screen::Size();
  return {canvas.x * screen.x / Canvas::kReferenceResolution.x,
          canvas.y * screen.y / Canvas::kReferenceResolution.y};
}

Reply Driver::Tap(const Arguments& args) {
  if (args.size() != 1) return Reply::Error("usage: tap NAME");
  Reply failure = Reply::Ok();
  std::optional<Vec2> centre = CanvasCentre(args[0], failure);
  if (!centre) return failure;
  TouchAt(centre->x, centre->y);
  return Reply::Ok();
}

Reply Driver::DoubleTap(const Arguments& args) {
  if (args.size() != 1) return Reply::Error("usage: double-tap NAME");
  Reply failure = Reply::Ok();
  std::optional<Vec2> centre = CanvasCentre(args[0], failure);
  if (!centre) return failure;
  const Vec2 p = ToScreen(*centre);
  for (int i = 0; i < 2; ++i) {
    app_.input().PointerDown(1, p);
    app_.input().PointerUp(1, p);
    RunFrames(1);
  }
  return Reply::Ok();
}

Reply Driver::Drag(const Arguments& args) {
  if (args.size() != 5) return Reply::Error("usage: drag X1 Y1 X2 Y2 SECONDS");
  std::optional<double> n[5];
  for (int i = 0; i < 5; ++i)
    if (!(n[i] = Number(args[i]))) return Reply::Error("drag takes canvas coordinates and seconds");
  if (*n[4] < 0 || *n[4] > 60) return Reply::Error("a drag lasts 0 to 60 seconds");
  const Vec2 from{static_cast<float>(*n[0]), static_cast<float>(*n[1])};
  const Vec2 to{static_cast<float>(*n[2]), static_cast<float>(*n[3])};
  const int frames = std::max(1, static_cast<int>(std::lround(*n[4] / kFrameSeconds)));
  app_.input().PointerDown(1, ToScreen(from));
  for (int i = 1; i <= frames; ++i) {
    RunFrames(1);
    app_.input().PointerMove(1, ToScreen(from + (to - from) * (static_cast<float>(i) / frames)));
  }
  app_.input().PointerUp(1, ToScreen(to));
  RunFrames(1);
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
  commands_.Add("double-tap", [this](const Arguments& a) { return DoubleTap(a); });
  commands_.Add("drag", [this](const Arguments& a) { return Drag(a); });
  commands_.Add("color", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "color NAME"); !r.ok) return r;
    GameObject* o = FindNamed(a[0]);
    if (!o) return Reply::Error("no object named " + a[0]);
    Graphic* graphic = o->GetComponent<Graphic>();
    if (!graphic) return Reply::Error(a[0] + " has no image or text");
    return Reply::Ok(HexColor(graphic->GetColor()));
  });
  commands_.Add("image", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "image NAME"); !r.ok) return r;
    GameObject* o = FindNamed(a[0]);
    if (!o) return Reply::Error("no object named " + a[0]);
    Image* image = o->GetComponent<Image>();
    if (!image) return Reply::Error(a[0] + " has no image");
    if (!image->GetSprite()) return Reply::Ok("none");
    // The game's atlases are the folders named "...Texture": the folder and the sprite; any
    // other picture: its resource path.
    std::filesystem::path file =
        std::filesystem::relative(image->GetSprite()->File(), AssetRoot()).replace_extension();
    std::string folder = file.parent_path().generic_string();
    if (folder.ends_with("Texture")) return Reply::Ok(folder + " " + file.filename().string());
    return Reply::Ok(file.generic_string());
  });
  commands_.Add("flick", [this](const Arguments& a) { return Flick(a); });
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
    return Reply::Ok(FindAll(a[0]).empty() ? "false" : "true");
  });
  commands_.Add("text", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "text NAME"); !r.ok) return r;
    GameObject* o = FindNamed(a[0]);
    if (!o) return Reply::Error("no object named " + a[0]);
    Label* label = o->GetComponent<Label>();
    if (!label) return Reply::Error(a[0] + " has no text");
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
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    Reply reply = commands_.Run(line);
    failed |= !reply.ok;
    out << reply.Line() << '\n' << std::flush;
  }
  return failed ? 1 : 0;
}

}  // namespace engine
