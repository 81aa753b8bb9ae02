/*
 * Plays the game from text commands, one per line, and answers each with one line. A command's
 * handler looks objects up in the world, feeds pointer or key input to the application and runs
 * frames of a fixed length, so game time moves only as far as the commands ask. Callers give
 * positions in canvas units, and these are scaled to screen pixels just before they reach the
 * input system. Touches and keys are always spread over frames, because the game has to see a
 * press and its release in different ones. A failed command does not stop the run but is
 * remembered in its exit code.
 */
#include "engine/driver/driver.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "engine/anim/skeleton_animation.h"
#include "engine/app/application.h"
#include "engine/device/app_events.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/device/random.h"
#include "engine/input/button.h"
#include "engine/input/input_system.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/scene/properties.h"
#include "engine/text/quote.h"
#include "engine/time/fake_clock.h"

namespace engine {

using driver::Arguments;
using driver::Reply;

namespace {

// The whole text has to be the number: "12px" fails because parsing stops before its end, and an
// empty text fails outright. "inf" and "nan" parse but are refused, so callers can compare ranges
// without thinking of them. "1e3" is accepted as 1000.
std::optional<double> Number(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Blank lines and comments are not commands.
bool IsCommand(const std::string& line) {
  // A comment needs its # in the first column; after leading spaces the line counts as a command.
  // The carriage return is listed so that an empty line with a Windows line end is still blank.
  // The first test also protects line[0] from an empty line.
  return line.find_first_not_of(" \t\r") != std::string::npos && line[0] != '#';
}

// Gives an ok reply when the count is exactly right, which callers take as leave to go on; they
// pass only an error back.
Reply NeedsArguments(size_t count, const Arguments& args, const char* usage) {
  if (args.size() == count) return Reply::Ok();
  return Reply::Error(std::string("usage: ") + usage);
}

}  // namespace

Driver::Driver(Application& app, FakeClock& clock) : app_(app), clock_(clock) {
  // The handlers capture this, so they work only as long as the driver lives at the same address.
  AddEngineCommands();
}

// Listeners run in the order they were added, before the application's step of the same frame.
void Driver::AddFrameListener(std::function<void(double)> listener) {
  frameListeners_.push_back(std::move(listener));
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so listeners and the step already see the new frame's time. With a
    // count of 0 nothing is stepped, but pictures being prepared are still finished.
    clock_.Advance(kFrameSeconds);
    for (auto& listener : frameListeners_) listener(kFrameSeconds);
    app_.Step(kFrameSeconds);
  }
  // Stepped frames take less than their real time: the pictures being prepared for a screen to
  // come are finished as they would have been by then.
  PicturePrefetch::Settle();
}

// Returns the last match in the order of the walk, or null. With shownOnly an inactive object
// hides everything below it as well.
GameObject* Driver::Find(const std::string& name, bool shownOnly) const {
  // A path "Parent/Child": each step is a direct or deeper child of the one before.
  std::vector<std::string> steps;
  // For "A/B" the first slash is at 1, giving "A"; the next search starts at 2, finds none, and
  // the rest, "B", is the last step. A name without a slash is a single step.
  for (size_t from = 0;;) {
    size_t slash = name.find('/', from);
    steps.push_back(name.substr(from, slash - from));
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  // Drawing order: objects off the canvases first, then the canvases as they are drawn; the
  // last match wins.
  GameObject* found = nullptr;
  // The step is passed by value down the tree, so a match counts for the object's descendants but
  // not for its siblings. For "A/B" with B two levels below A, the object between them matches
  // nothing and hands on the same step.
  std::function<void(GameObject&, size_t)> visit = [&](GameObject& o, size_t step) {
    if (o.IsDestroyed() || (shownOnly && !o.ActiveSelf())) return;
    size_t next = step;
    // A match of the last step does not end the walk: its children are still searched for that
    // step, so a child of the same name wins over its parent.
    if (o.Name() == steps[step]) {
      if (step + 1 == steps.size())
        found = &o;
      else
        next = step + 1;
    }
    for (auto& child : o.Children()) visit(*child, next);
  };
  for (auto& root : app_.world().Roots())
    if (!root->GetComponent<Canvas>()) visit(*root, 0);
  for (Canvas* canvas : Canvas::InDrawingOrder(app_.world())) visit(canvas->gameObject(), 0);
  // Canvas roots that are switched off are searched after the others, so a match in one of them
  // replaces an earlier one. FindNamed asks for shown objects first for that reason.
  if (!shownOnly)
    for (auto& root : app_.world().Roots())
      if (root->GetComponent<Canvas>() && !root->ActiveSelf()) visit(*root, 0);
  return found;
}

GameObject* Driver::FindShown(const std::string& name) const {
  return Find(name, true);
}

// One search that includes hidden objects could return a hidden one visited later, even when a
// shown one has the name.
GameObject* Driver::FindNamed(const std::string& name) const {
  if (GameObject* shown = FindShown(name)) return shown;
  return Find(name, false);
}

// Each axis is scaled on its own. On a screen twice as wide as the reference, a canvas x of 100
// becomes 200.
Vec2 Driver::ToScreen(float x, float y) {
  Vec2 screen = Screen::Size();
  return {x * screen.x / Canvas::kReferenceResolution.x,
          y * screen.y / Canvas::kReferenceResolution.y};
}

// Takes canvas units and costs two frames: one with the finger down, one after it is lifted.
// Without the frame in between, press and release would fall into the same step.
void Driver::TouchAt(float x, float y) {
  Vec2 p = ToScreen(x, y);
  app_.input().PointerDown(1, p);
  RunFrames(1);
  app_.input().PointerUp(1, p);
  RunFrames(1);
}

// Gives the centre in canvas units, ready for TouchAt, or the error to answer with. It looks among
// shown objects only, unlike the commands that just read a value.
std::variant<Vec2, Reply> Driver::CentreOf(const std::string& name) const {
  GameObject* object = FindShown(name);
  if (!object) return Reply::Error("no shown object named " + Quote(name));
  std::optional<Vec2> centre = ScreenCentre(*object);
  if (!centre) return Reply::Error(Quote(name) + " is not on a canvas");
  Vec2 screen = Screen::Size();
  // The reverse of ToScreen, so touching this point leads back to the same pixel. The check below
  // needs the unconverted screen position.
  const Vec2 onCanvas{centre->x * Canvas::kReferenceResolution.x / screen.x,
                      centre->y * Canvas::kReferenceResolution.y / screen.y};
  // A finger cannot reach what is off the screen: a row below a list's fold is scrolled to first.
  if (!InputSystem::OnScreen(*centre)) {
    return Reply::Error(Quote(name) + " is off the screen, its centre at " +
                        std::to_string(std::lround(onCanvas.x)) + " " +
                        std::to_string(std::lround(onCanvas.y)) + "; no finger can reach it");
  }
  return onCanvas;
}

Reply Driver::Tap(const Arguments& args) {
  if (args.size() != 1) return Reply::Error("usage: tap NAME");
  auto centre = CentreOf(args[0]);
  if (auto* error = std::get_if<Reply>(&centre)) return *error;
  Vec2 p = std::get<Vec2>(centre);
  TouchAt(p.x, p.y);
  return Reply::Ok();
}

Reply Driver::DoubleTap(const Arguments& args) {
  if (args.size() != 1) return Reply::Error("usage: double-tap NAME");
  auto centre = CentreOf(args[0]);
  if (auto* error = std::get_if<Reply>(&centre)) return *error;
  Vec2 p = std::get<Vec2>(centre);
  // Both taps go to the centre found before the first, even if that tap moved or hid the object.
  // The second press comes two frames after the first.
  TouchAt(p.x, p.y);
  TouchAt(p.x, p.y);
  return Reply::Ok();
}

// Lists the labels on canvases in drawing order, with their boxes in canvas units. Empty or fully
// transparent labels and anything under an inactive object are left out, and so are objects that
// are not on a canvas.
Reply Driver::Texts(const Arguments& args) const {
  if (Reply r = NeedsArguments(0, args, "texts"); !r.ok) return r;
  nlohmann::json texts = nlohmann::json::array();
  const Vec2 screen = Screen::Size();
  const float toCanvasX = Canvas::kReferenceResolution.x / screen.x;
  const float toCanvasY = Canvas::kReferenceResolution.y / screen.y;
  std::function<void(const GameObject&, bool)> visit = [&](const GameObject& o, bool inButton) {
    if (o.IsDestroyed() || !o.ActiveSelf()) return;
    // The flag is this call's own copy, so it reaches the labels inside a button but not those
    // beside it.
    inButton = inButton || o.GetComponent<Button>() != nullptr;
    const Label* label = o.GetComponent<Label>();
    if (label && !label->Text().empty() && label->GetColor().a > 0) {
      if (std::optional<Affine> m = ObjectToScreen(o)) {
        const Transform& t = o.transform();
        Vec2 min = t.RectMin(), max = t.RectMin() + t.Size();
        // The limits start far outside so that the first corner replaces them. Four corners are
        // needed because the transform may turn the box, and the result is the upright box around
        // it.
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        for (Vec2 corner : {min, max, Vec2{min.x, max.y}, Vec2{max.x, min.y}}) {
          const Vec2 p = m->Apply(corner);
          left = std::min(left, p.x * toCanvasX);
          right = std::max(right, p.x * toCanvasX);
          top = std::min(top, p.y * toCanvasY);
          bottom = std::max(bottom, p.y * toCanvasY);
        }
        // The font size is scaled by how high the box is drawn compared with its own height: a
        // size of 30 in a box 40 high that is drawn 20 high is reported as 15. The lower bound
        // keeps a box of no height from dividing by zero.
        const TextStyle& style = label->Style();
        texts.push_back({{"name", o.Name()},
                         {"text", label->Text()},
                         {"rect", {left, top, right - left, bottom - top}},
                         {"size", style.size * (bottom - top) / std::max(1e-3f, t.Size().y)},
                         {"color", HexColor(label->GetColor())},
                         {"outline", style.outlineWidth > 0 ? HexColor(style.outlineColor) : ""},
                         {"button", inButton}});
      }
    }
    for (const auto& child : o.Children()) visit(*child, inButton);
  };
  for (Canvas* canvas : Canvas::InDrawingOrder(app_.world())) visit(canvas->gameObject(), false);
  // Bytes that are not valid UTF-8 are replaced instead of throwing, and the indent of -1 keeps
  // the whole list on one line, as a reply must be.
  return Reply::Ok(texts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Reply Driver::TapAt(const Arguments& args) {
  if (args.size() != 2) return Reply::Error("usage: tap-at X Y");
  auto x = Number(args[0]), y = Number(args[1]);
  // No object is looked up and no check is made that the point lies on the screen.
  if (!x || !y) return Reply::Error("tap-at takes two numbers, canvas coordinates");
  TouchAt(static_cast<float>(*x), static_cast<float>(*y));
  return Reply::Ok();
}

// A frame runs before each move, so the press is seen before the finger travels. The last move
// lands exactly on the end point, and the finger lifts there with no frame between. It takes steps
// + 1 frames, and steps must be at least 1 or the finger would not move before it lifts.
void Driver::Stroke(Vec2 from, Vec2 to, int steps) {
  app_.input().PointerDown(1, ToScreen(from.x, from.y));
  for (int i = 1; i <= steps; ++i) {
    RunFrames(1);
    Vec2 p = Lerp(from, to, float(i) / steps);
    app_.input().PointerMove(1, ToScreen(p.x, p.y));
  }
  app_.input().PointerUp(1, ToScreen(to.x, to.y));
  RunFrames(1);
}

Reply Driver::Flick(const Arguments& args) {
  if (args.size() != 1 || (args[0] != "left" && args[0] != "right"))
    return Reply::Error("usage: flick left|right");
  // A quick swipe through the middle of the screen: 300 canvas units in 6 frames.
  float from = args[0] == "left" ? 510 : 210, to = args[0] == "left" ? 210 : 510;
  // Left starts at x 510 and ends at 210, right goes the other way; 300 units over 6 steps is 50 a
  // frame.
  Stroke({from, 640}, {to, 640}, 6);
  return Reply::Ok();
}

Reply Driver::Drag(const Arguments& args) {
  if (args.size() != 5) return Reply::Error("usage: drag X1 Y1 X2 Y2 SECONDS");
  std::optional<double> n[5];
  for (int i = 0; i < 5; ++i)
    if (!(n[i] = Number(args[i])))
      return Reply::Error("drag takes four canvas coordinates and seconds");
  if (*n[4] < 0 || *n[4] > 60) return Reply::Error("drag takes 0 to 60 seconds");
  // Rounded to the nearest whole frame. A drag of 0 seconds comes out as 0 frames and is raised to
  // 1, so it still moves, in a single jump.
  int steps = std::max(1, static_cast<int>(std::lround(*n[4] / kFrameSeconds)));
  Stroke({float(*n[0]), float(*n[1])}, {float(*n[2]), float(*n[3])}, steps);
  return Reply::Ok();
}

// A factor above 1 spreads the fingers, one below 1 closes them. Zero and negative factors are
// refused because they would make the fingers meet or change sides.
Reply Driver::Pinch(const Arguments& args) {
  if (args.size() != 3) return Reply::Error("usage: pinch X Y FACTOR");
  auto x = Number(args[0]), y = Number(args[1]), factor = Number(args[2]);
  if (!x || !y || !factor || *factor <= 0 || *factor > 20)
    return Reply::Error("pinch takes a canvas point and a factor above 0 (at most 20)");
  // Two fingers side by side, 200 canvas units apart, that spread or close over 0.3 s and lift
  // together.
  constexpr float kApart = 200;
  constexpr int kSteps = 18;
  Vec2 centre{float(*x), float(*y)};
  // Gives both fingers' screen positions for a distance in canvas units, half of it on either side
  // of the centre: 200 apart means 100 to the left and 100 to the right.
  auto fingers = [&](float apart) {
    return std::pair{ToScreen(centre.x - apart / 2, centre.y),
                     ToScreen(centre.x + apart / 2, centre.y)};
  };
  auto [a, b] = fingers(kApart);
  app_.input().PointerDown(1, a);
  app_.input().PointerDown(2, b);
  for (int i = 1; i <= kSteps; ++i) {
    RunFrames(1);
    // The distance grows evenly from the starting one. With a factor of 2, step 9 of 18 gives 200
    // * 1.5 = 300, and the last step gives 400.
    std::tie(a, b) = fingers(kApart * Lerp(1.f, float(*factor), float(i) / kSteps));
    app_.input().PointerMove(1, a);
    app_.input().PointerMove(2, b);
  }
  // The final distance gets a frame of its own before the fingers lift. Both then lift without a
  // frame between them, so no step sees one finger left alone, which could pass for a drag.
  RunFrames(1);
  app_.input().PointerUp(1, a);
  app_.input().PointerUp(2, b);
  RunFrames(1);
  return Reply::Ok();
}

Reply Driver::Key(const Arguments& args) {
  if (args.empty()) return Reply::Error("usage: key NAME");
  // SDL's names, some of which have spaces ("AC Back").
  std::string name = args[0];
  // The command line was split at white space, so "AC Back" arrives as two arguments and is joined
  // again with one space.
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

// Handlers check their arguments before they do anything, so a refused command leaves the game as
// it was. Those that only read a value run no frames.
void Driver::AddEngineCommands() {
  commands_.Add("frames", [this](const Arguments& a) {
    if (a.size() != 1) return Reply::Error("usage: frames N");
    auto n = Number(a[0]);
    // Fractions such as 1.5 are refused, not rounded. The upper limit also keeps the number well
    // within an int for the cast.
    if (!n || *n < 0 || *n != std::floor(*n) || *n > 10'000'000)
      return Reply::Error("frames takes a whole number of frames");
    RunFrames(static_cast<int>(*n));
    return Reply::Ok();
  });
  commands_.Add("wait", [this](const Arguments& a) {
    if (a.size() != 1) return Reply::Error("usage: wait SECONDS");
    auto s = Number(a[0]);
    if (!s || *s < 0 || *s > 1'000'000) return Reply::Error("wait takes seconds, 0 or more");
    // Rounded to the nearest frame, so a wait shorter than half a frame runs none.
    RunFrames(static_cast<int>(std::lround(*s / kFrameSeconds)));
    return Reply::Ok();
  });
  commands_.Add("tap", [this](const Arguments& a) { return Tap(a); });
  commands_.Add("texts", [this](const Arguments& a) { return Texts(a); });
  // Where `tap NAME` would touch, for a finger that is not the driver's (a browser's touches).
  commands_.Add("centre", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "centre NAME"); !r.ok) return r;
    auto centre = CentreOf(a[0]);
    if (auto* error = std::get_if<Reply>(&centre)) return *error;
    const Vec2 p = std::get<Vec2>(centre);
    // Rounded to whole canvas units, so a touch there can be up to half a unit away from where tap
    // itself would land.
    return Reply::Ok(std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y)));
  });
  commands_.Add("tap-at", [this](const Arguments& a) { return TapAt(a); });
  commands_.Add("color", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "color NAME"); !r.ok) return r;
    // Hidden objects are answered for as well, but a shown one of the same name comes first.
    GameObject* o = FindNamed(a[0]);
    if (!o) return Reply::Error("no object named " + Quote(a[0]));
    Graphic* graphic = o->GetComponent<Graphic>();
    if (!graphic) return Reply::Error(Quote(a[0]) + " has no image or text");
    return Reply::Ok(HexColor(graphic->GetColor()));
  });
  commands_.Add("image", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "image NAME"); !r.ok) return r;
    GameObject* o = FindNamed(a[0]);
    if (!o) return Reply::Error("no object named " + Quote(a[0]));
    Image* image = o->GetComponent<Image>();
    if (!image) return Reply::Error(Quote(a[0]) + " has no image");
    // An image without a picture is a valid answer, while an object without an image is an error.
    if (!image->GetSprite()) return Reply::Ok("none");
    // The game's atlases are the folders named "...Texture": the folder and the sprite; any
    // other picture: its resource path.
    std::filesystem::path file =
        std::filesystem::relative(image->GetSprite()->File(), AssetRoot()).replace_extension();
    // The extension is already gone here. A sprite at "UI/ShopTexture/coin.png" below the asset
    // root answers "UI/ShopTexture coin", and "UI/back.png" answers "UI/back".
    std::string folder = file.parent_path().generic_string();
    if (folder.ends_with("Texture")) return Reply::Ok(folder + " " + file.filename().string());
    return Reply::Ok(file.generic_string());
  });
  commands_.Add("flick", [this](const Arguments& a) { return Flick(a); });
  commands_.Add("drag", [this](const Arguments& a) { return Drag(a); });
  commands_.Add("pinch", [this](const Arguments& a) { return Pinch(a); });
  commands_.Add("double-tap", [this](const Arguments& a) { return DoubleTap(a); });
  commands_.Add("key", [this](const Arguments& a) { return Key(a); });
  commands_.Add("scene", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "scene"); !r.ok) return r;
    return Reply::Ok(app_.world().ActiveScene());
  });
  commands_.Add("shown", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "shown NAME"); !r.ok) return r;
    // A missing object is the answer "false" and not an error, so a script can ask without making
    // the run fail.
    return Reply::Ok(FindShown(a[0]) ? "true" : "false");
  });
  commands_.Add("exists", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "exists NAME"); !r.ok) return r;
    // Counts inactive objects too, so an object can exist without being shown.
    return Reply::Ok(Find(a[0], false) ? "true" : "false");
  });
  commands_.Add("text", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "text NAME"); !r.ok) return r;
    GameObject* o = FindNamed(a[0]);
    if (!o) return Reply::Error("no object named " + Quote(a[0]));
    Label* label = o->GetComponent<Label>();
    if (!label) return Reply::Error(Quote(a[0]) + " has no text");
    // Written as a JSON string, so a line break in the label is escaped and cannot split the
    // reply.
    return Reply::Ok(nlohmann::json(label->Text()).dump());
  });
  commands_.Add("anim", [this](const Arguments& a) {
    if (Reply r = NeedsArguments(1, a, "anim NAME"); !r.ok) return r;
    GameObject* o = FindNamed(a[0]);
    if (!o) return Reply::Error("no object named " + Quote(a[0]));
    anim::SkeletonAnimation* skeleton = anim::SkeletonAnimation::FindIn(*o);
    if (!skeleton) return Reply::Error(Quote(a[0]) + " has no skeleton");
    // A skeleton with nothing playing answers "none", while an object without a skeleton is an
    // error.
    const anim::TrackEntry* playing = skeleton->Playing();
    return Reply::Ok(playing ? playing->Name() : "none");
  });
  commands_.Add("log", [](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "log"); !r.ok) return r;
    // The lines go out as one JSON array on a single line, with invalid UTF-8 replaced so that a
    // bad log line cannot make the command fail.
    return Reply::Ok(nlohmann::json(TakeLogLines())
                         .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
  commands_.Add("seed", [](const Arguments& a) {
    if (a.size() != 1) return Reply::Error("usage: seed N");
    uint64_t seed = 0;
    // Parsed as a 64-bit whole number and not through Number, whose double would round seeds above
    // 2^53. A minus sign is not accepted for an unsigned type, so "-1" is refused.
    auto [end, error] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), seed);
    if (error != std::errc() || end != a[0].data() + a[0].size())
      return Reply::Error("seed takes a whole number, 0 or more");
    Random::Seed(seed);
    return Reply::Ok();
  });
  commands_.Add("pause", [](const Arguments& a) {
    if (Reply r = NeedsArguments(0, a, "pause"); !r.ok) return r;
    // Runs no frames itself; time still moves only with the commands that run them.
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
    // Draws first, so the file shows the state the last command left, without stepping the game.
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
    // Only sets the flag. The reply to this command is still written, and Run stops before it
    // reads another line.
    quit_ = true;
    return Reply::Ok();
  });
}

int Driver::Run(std::istream& in, std::ostream& out) {
  bool failed = false;
  std::string line;
  // The flag is tested before reading, so input after quit stays unread. An error does not end the
  // loop.
  while (!quit_ && std::getline(in, line)) {
    if (!IsCommand(line)) continue;
    Reply reply = commands_.Run(line);
    failed |= !reply.ok;
    // Flushed after every reply, because a program on the other end of a pipe may wait for this
    // answer before it sends the next command.
    out << reply.Line() << '\n' << std::flush;
  }
  return failed ? 1 : 0;
}

// Waits for the first real command, so the error arrives as the answer to something that was
// asked. If the input ends without one, the message is written all the same. The rest of the input
// is left unread.
int Driver::Refuse(std::istream& in, std::ostream& out, const std::string& message) {
  std::string line;
  while (std::getline(in, line))
    if (IsCommand(line)) break;
  out << driver::Reply::Error(message).Line() << '\n' << std::flush;
  return 1;
}

}  // namespace engine
