/*
 * Checks skeleton animation at three levels, from one small JSON rig built in code. The sampling
 * tests apply an animation to a setup pose at chosen times and compare the head bone. The
 * AnimationState tests drive tracks, mixes and completion by hand with Update. The component tests
 * write skeleton files into a temporary asset root, tick a World and check waiting routines,
 * lookup, error messages and drawn pixels. Expected values are worked out from the rig's keys, so
 * a change to the rig changes the numbers in most of the tests.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"

namespace engine::anim {
namespace {

using nlohmann::json;

// Two bones, one slot without pictures; "nod" keys every kind of timeline.
json Rig() {
  // Order matters here: tests reach the head as bones[1], the face as slots[0] and single keys by
  // index. Bone keys are relative to the setup pose: with the setup rotation of 10, a key of 30
  // gives 40.
  return json::parse(R"({
    "atlas": "Images/None",
    "bones": [{"name": "root"},
              {"name": "head", "parent": "root", "position": [0, 100], "rotation": 10,
               "scale": [1, 2]}],
    "slots": [{"name": "face", "bone": "head", "color": "#ffffffff"}],
    "animations": {
      "nod": {"duration": 2, "bones": {"head": {
        "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 30, "curve": "stepped"},
                   {"time": 1.5, "angle": -30}],
        "translate": [{"time": 0.5, "x": 0, "y": 0, "curve": [0.5, 0, 0.5, 1]},
                      {"time": 1.5, "x": 20, "y": -40}],
        "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 0.5}]}},
        "slots": {"face": {"color": [{"time": 0, "color": "#ffffffff"},
                                     {"time": 1, "color": "#00000000"}]}}},
      "lift": {"duration": 1, "bones": {"head": {"translate": [{"time": 0, "x": 0, "y": 50}]}}}
    }
  })");
}

// For rigs that ought to be valid: comparing the error with an empty string puts the parser's own
// message in the test output when one is not.
SkeletonDataPtr Parse(const json& j) {
  ParsedSkeleton parsed = ParseSkeleton("Skeletons/Test", j.dump());
  EXPECT_EQ(parsed.error, "");
  return parsed.data;
}

// Starts from a fresh setup pose on every call, because keys apply on top of what the pose holds
// and a reused pose would carry over the previous sample. The animation has to exist, as the
// lookup is dereferenced unchecked.
BonePose HeadAt(const SkeletonData& data, const char* animation, float time) {
  Pose pose;
  pose.SetToSetup(data);
  ApplyAnimation(*data.FindAnimation(animation), time, pose);
  return pose.bones[1];
}

TEST(AnimationSampling, KeysHoldTheirValuesExactlyAndCurvesShapeTheSpansBetween) {
  SkeletonDataPtr data = Parse(Rig());
  struct Case {
    float time;
    float rotation;  // setup 10 plus the key
    Vec2 position;   // setup (0, 100) plus the key
    Vec2 scale;      // setup (1, 2) times the key
  };
  // At 0.5 the scale key is halfway, (1.5, 0.75), and times the setup (1, 2) that gives (1.5,
  // 1.5). At 1.25 the translation is 0.75 through its span in time, but the curve lifts that to
  // about 0.894, so x is 20 × 0.894 = 17.88 and y is 100 - 40 × 0.894 = 64.24.
  const Case cases[] = {
      {0, 10, {0, 100}, {1, 2}},                // first keys; translation before its first key
      {0.5f, 25, {0, 100}, {1.5f, 1.5f}},       // linear halfway; the Bézier span begins
      {1, 40, {10, 80}, {2, 1}},                // the stepped key; the S-curve's middle
      {1.25f, 40, {17.882f, 64.236f}, {2, 1}},  // stepped holds; Bézier eases out
      {1.5f, -20, {20, 60}, {2, 1}},            // the next key takes over exactly at its time
      {2, -20, {20, 60}, {2, 1}},               // after the last keys
      {7, -20, {20, 60}, {2, 1}},               // times past the end clamp
  };
  for (const Case& c : cases) {
    BonePose head = HeadAt(*data, "nod", c.time);
    EXPECT_NEAR(head.rotation, c.rotation, 1e-3) << "t=" << c.time;
    // Position has the widest tolerance; it is the only value in the table that passes through a
    // Bézier curve.
    EXPECT_NEAR(head.position.x, c.position.x, 0.05) << "t=" << c.time;
    EXPECT_NEAR(head.position.y, c.position.y, 0.05) << "t=" << c.time;
    EXPECT_NEAR(head.scale.x, c.scale.x, 1e-4) << "t=" << c.time;
    EXPECT_NEAR(head.scale.y, c.scale.y, 1e-4) << "t=" << c.time;
  }
  // The colour keys run from opaque white to fully clear over one second, so half a second in
  // leaves an alpha of 0.5.
  Pose pose;
  pose.SetToSetup(*data);
  ApplyAnimation(*data->FindAnimation("nod"), 0.5f, pose);
  EXPECT_NEAR(pose.slots[0].color.a, 0.5f, 1e-5) << "a slot colour replaces the slot's";
}

TEST(AnimationSampling, BezierCurvesFollowTheirHandles) {
  // The handles (0.42, 0) and (0.58, 1) mirror each other about the centre, which is why the
  // halfway point must map to itself.
  Curve ease{Curve::Kind::kBezier, 0.42f, 0, 0.58f, 1};
  EXPECT_FLOAT_EQ(ease.Apply(0), 0);
  EXPECT_NEAR(ease.Apply(0.5f), 0.5f, 1e-4);
  EXPECT_NEAR(ease.Apply(1), 1, 1e-4);
  EXPECT_LT(ease.Apply(0.2f), 0.2f) << "slow start";
  EXPECT_GT(ease.Apply(0.8f), 0.8f) << "slow end";
  // The first handle's height of 1.6 pulls the curve above its end value before it settles back to
  // 1; at 0.6 it is at about 1.14, so clamping the result to 1 would fail here.
  Curve overshoot{Curve::Kind::kBezier, 0.3f, 1.6f, 0.6f, 1};
  EXPECT_GT(overshoot.Apply(0.6f), 1) << "handles beyond 1 overshoot";
}

TEST(AnimationState, OnceHoldsItsEndAndCompletesOnceWhileALoopCompletesEveryRound) {
  AnimationState state(Parse(Rig()));
  // Without a mix the pose is the animation's own value at once, so the rotations below can be
  // compared directly.
  state.SetMixSeconds(0);
  TrackEntryPtr once = state.SetAnimation(0, "nod", false);
  for (int i = 0; i < 119; ++i) state.Update(1.0 / 60);
  EXPECT_FALSE(once->IsComplete()) << "one frame before the end";
  state.Update(1.0 / 60);
  EXPECT_TRUE(once->IsComplete()) << "120 frames of 1/60 s make 2 s, rounding aside";
  // Runs 3 s past the end: the track time goes on to 5 s, yet the count must stay at 1 and the
  // animation time at 2.
  state.Update(3);
  EXPECT_EQ(once->CompletedLoops(), 1);
  EXPECT_FLOAT_EQ(once->AnimationTime(), 2);
  EXPECT_FALSE(state.Moving()) << "a finished once animation holds still";
  EXPECT_NEAR(state.CurrentPose().bones[1].rotation, -20, 1e-3);

  TrackEntryPtr loop = state.SetAnimation(0, "nod", true);
  EXPECT_TRUE(once->Ended());
  // 4.5 s of a 2 s loop is two full rounds and 0.5 s into the third, where the rotation is 10 + 15
  // = 25.
  state.Update(4.5);
  EXPECT_EQ(loop->CompletedLoops(), 2);
  EXPECT_NEAR(loop->AnimationTime(), 0.5, 1e-5);
  EXPECT_TRUE(state.Moving());
  EXPECT_NEAR(state.CurrentPose().bones[1].rotation, 25, 1e-3);
}

TEST(AnimationState, HigherTracksOverrideLowerOnesAndClearingSlidesBackToTheSetupPose) {
  AnimationState state(Parse(Rig()));
  state.SetMixSeconds(0.2f);
  TrackEntryPtr nod = state.SetAnimation(0, "nod", true);
  // Track 1 is skipped on purpose, so that an empty track between two used ones is covered as
  // well.
  TrackEntryPtr lift = state.SetAnimation(2, "lift", true);
  // Longer than the 0.2 s mix, so the slide from the setup pose is over and the values below are
  // the tracks' own.
  state.Update(0.5);
  EXPECT_EQ(state.Highest(), lift.get());
  EXPECT_EQ(state.Current(1), nullptr);
  EXPECT_NEAR(state.CurrentPose().bones[1].position.y, 150, 1e-3)
      << "track 2's translation on top of track 0's, which keys 0 there";
  EXPECT_NEAR(state.CurrentPose().bones[1].rotation, 25, 1e-3) << "track 0 still rotates";

  // No time passes between this clear and the next pose, so the mix is still at its start and
  // shows the old height of 150.
  state.ClearTrack(2);
  EXPECT_TRUE(lift->Ended());
  EXPECT_EQ(state.Highest(), nod.get());
  EXPECT_NEAR(state.CurrentPose().bones[1].position.y, 150, 1e-3) << "no jump when cleared";

  // Clearing again before any update starts the slide from the same 150. The next 0.1 s is half of
  // the mix, which puts the height strictly between 150 and the setup's 100.
  state.ClearTracks();
  EXPECT_EQ(state.Highest(), nullptr);
  EXPECT_TRUE(nod->Ended());
  state.Update(0.1);
  float halfway = state.CurrentPose().bones[1].position.y;
  EXPECT_GT(halfway, 100);
  EXPECT_LT(halfway, 150);
  state.Update(0.1);
  EXPECT_NEAR(state.CurrentPose().bones[1].position.y, 100, 1e-4) << "setup once the mix ends";
  EXPECT_NEAR(state.CurrentPose().bones[1].rotation, 10, 1e-4);
  EXPECT_FALSE(state.Moving());
}

TEST(AnimationState, AmbientOnlyWhileEveryMovingEntryIsAmbient) {
  ExpectLoggedError("no animation \"missing\" to play on track 3");
  AnimationState state(Parse(Rig()));
  // A mix counts as the entry that started it, so with none the result depends only on which
  // entries are moving.
  state.SetMixSeconds(0);
  TrackEntryPtr idle = state.SetAnimation(0, "nod", true);
  EXPECT_FALSE(state.Ambient());
  idle->ambient = true;
  EXPECT_TRUE(state.Ambient());
  TrackEntryPtr tap = state.SetAnimation(1, "lift", false);
  EXPECT_FALSE(state.Ambient()) << "a tap reaction plays at full rate";
  // Passes the 1 s length of "lift". The finished entry no longer counts as moving but stays on
  // track 1, which is why it is still the highest entry below.
  state.Update(1.5);
  EXPECT_TRUE(state.Ambient()) << "the reaction is over and holds still";
  EXPECT_EQ(state.SetAnimation(3, "missing", true), nullptr);
  EXPECT_EQ(state.Highest(), tap.get()) << "an unknown name leaves the tracks alone";
  TakeLogLines();
}

// Routines that wait on entries, inside a world.
class SkeletonComponentTest : public ::testing::Test {
 protected:
  // The process id in the directory name keeps test processes running at the same time apart.
  // Loaded skeletons are kept for later components, and several tests write the same
  // Skeletons/Rig.json, so the libraries are emptied once the asset root has changed.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("anim_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Skeletons");
    std::filesystem::create_directories(dir_ / "Images/Parts");
    SetAssetRoot(dir_);
    SkeletonLibrary::Forget();
    SpriteLibrary::Forget();
    TakeLogLines();
  }
  // The world is a member of the fixture, so its objects are still alive here and are destroyed
  // only after the directory is gone.
  void TearDown() override {
    SkeletonLibrary::Forget();
    SpriteLibrary::Forget();
    std::filesystem::remove_all(dir_);
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before anything loads it. The folder must already exist; SetUp makes the two in use.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(dir_ / relative) << text;
  }
  SkeletonAnimation* AddSkeleton(GameObject& o, const std::string& path) {
    SkeletonAnimation* skeleton = o.AddComponent<SkeletonAnimation>();
    skeleton->SetSkeleton(path);
    return skeleton;
  }
  void Frame() { world_.Tick(1.0 / 60); }

  std::filesystem::path dir_;
  World world_;
};

// Records the frame on which its wait ended, with -1 meaning still waiting. The skeleton must be
// set before the routine starts, and its animation must be found, since a null entry would not
// wait at all.
class Waiter : public Component {
 public:
  SkeletonAnimation* skeleton = nullptr;
  int resumedAtFrame = -1;
  Routine WaitForNod() {
    co_await WaitForComplete(skeleton->SetAnimation(0, "nod", false));
    resumedAtFrame = static_cast<int>(gameObject().world().FrameCount());
  }
};

TEST_F(SkeletonComponentTest, ARoutineResumesOnTheFrameItsAnimationCompletesOrIsReplaced) {
  Write("Skeletons/Rig.json", Rig().dump());
  GameObject& o = world_.CreateObject("Animal");
  SkeletonAnimation* skeleton = AddSkeleton(o, "Skeletons/Rig");
  Waiter* waiter = o.AddComponent<Waiter>();
  waiter->skeleton = skeleton;
  Frame();
  uint64_t started = world_.FrameCount();
  waiter->StartRoutine(waiter->WaitForNod());
  // The limit of 130 frames turns a wait that never ends into a failed check instead of an endless
  // loop.
  for (int i = 0; i < 130 && waiter->resumedAtFrame < 0; ++i) Frame();
  // Exactly 120 means the routine resumes on the completing frame itself, not on the one after.
  EXPECT_EQ(waiter->resumedAtFrame, static_cast<int>(started + 120)) << "2 s at 60 frames a second";

  waiter->resumedAtFrame = -1;
  waiter->StartRoutine(waiter->WaitForNod());
  Frame();
  // Only a frame into the 2 s "nod", so the waited entry leaves its track without completing.
  skeleton->SetAnimation(0, "lift", true);
  Frame();
  EXPECT_GE(waiter->resumedAtFrame, 0) << "a replaced entry does not keep its waiter forever";
  EXPECT_EQ(skeleton->Playing()->Name(), "lift");
}

TEST_F(SkeletonComponentTest, TheAnimationShownIsTheHighestTrackOfTheFirstSkeletonFound) {
  Write("Skeletons/Rig.json", Rig().dump());
  // Place holds Holder and then Later, and Deep sits inside Holder. Later is nearer to Place, so a
  // search by level would find it first; a depth-first one finds Deep.
  GameObject& place = world_.CreateObject("Place");
  GameObject& holder = world_.CreateObject("Holder", &place);
  SkeletonAnimation* deep = AddSkeleton(world_.CreateObject("Deep", &holder), "Skeletons/Rig");
  AddSkeleton(world_.CreateObject("Later", &place), "Skeletons/Rig");
  EXPECT_EQ(SkeletonAnimation::FindIn(place), deep) << "depth first, in child order";
  EXPECT_EQ(SkeletonAnimation::FindIn(holder), deep);
  EXPECT_EQ(deep->Playing(), nullptr);
  deep->SetAnimation(1, "nod", true);
  deep->SetAnimation(0, "lift", true);
  EXPECT_EQ(deep->Playing()->Name(), "nod") << "track 1 is above track 0, whenever set";
  deep->ClearTrack(1);
  EXPECT_EQ(deep->Playing()->Name(), "lift");
}

TEST_F(SkeletonComponentTest, BadSkeletonFilesAreErrorsNamingTheFileAndTheFault) {
  ExpectLoggedError("Skeletons/Absent.json: no such skeleton among the assets");
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
    const char* expected;
  };
  // Each case makes one change to the rig and gives a part of the message it should cause. For
  // instance, moving rotate[2] to 0.5 puts it before the key at 1, and a duration of 1 is shorter
  // than the last key at 1.5.
  const Case cases[] = {
      {"unknown field", [](json& j) { j["bones"][1]["rotaton"] = 5; },
       "Skeletons/Bad.json: bones[1]: unknown field 'rotaton'"},
      {"unknown key field",
       [](json& j) { j["animations"]["nod"]["bones"]["head"]["rotate"][0]["angel"] = 1; },
       "animation nod: bone head: rotate[0]: unknown field 'angel'"},
      {"unknown timeline", [](json& j) { j["animations"]["nod"]["bones"]["head"]["shear"] = {}; },
       "animation nod: bone head: unknown field 'shear'"},
      {"parent after child", [](json& j) { j["bones"][1]["parent"] = "head"; },
       "bone head: its parent head is not a bone before it"},
      {"missing bone", [](json& j) { j["slots"][0]["bone"] = "tail"; }, "slot face: no bone tail"},
      {"keys out of order",
       [](json& j) { j["animations"]["nod"]["bones"]["head"]["rotate"][2]["time"] = 0.5; },
       "rotate[2]: keys should be in time order"},
      {"bad curve",
       [](json& j) { j["animations"]["nod"]["bones"]["head"]["rotate"][0]["curve"] = "smooth"; },
       "\"curve\" should be \"stepped\", \"linear\" or [x1, y1, x2, y2]"},
      {"short duration", [](json& j) { j["animations"]["nod"]["duration"] = 1; },
       "animation nod: \"duration\" is shorter than its last key"},
      {"missing picture",
       [](json& j) {
         // The double braces make an object with the one member "Face"; single braces would make
         // an array.
         j["slots"][0]["attachments"] = {{"Face", json::object()}};
       },
       "slot face: attachment Face: no picture Images/None/Face"},
      {"unknown slot in animation",
       [](json& j) {
         j["animations"]["lift"]["slots"] = {{"tail", json::object()}};
       },
       "animation lift: slot tail: no such slot"},
  };
  for (const Case& c : cases) {
    // A fresh rig for each case, so one case's damage cannot cause the next one's error.
    json j = Rig();
    c.damage(j);
    ParsedSkeleton parsed = ParseSkeleton("Skeletons/Bad", j.dump());
    EXPECT_EQ(parsed.data, nullptr) << c.what;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.what << ": " << parsed.error;
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the message begins with the file's name.
    EXPECT_EQ(parsed.error.rfind("Skeletons/Bad.json: ", 0), 0u) << parsed.error;
  }
  EXPECT_EQ(ParseSkeleton("Skeletons/Bad", "{").error, "Skeletons/Bad.json: not valid JSON");

  GameObject& o = world_.CreateObject("Animal");
  SkeletonAnimation* skeleton = AddSkeleton(o, "Skeletons/Absent");
  EXPECT_EQ(*skeleton->Validate(), "Skeletons/Absent.json: no such skeleton among the assets");
  EXPECT_EQ(skeleton->SetAnimation(0, "nod", true), nullptr) << "no crash, an error in the log";
  EXPECT_FALSE(TakeLogLines().empty());
}

// A 40 × 20 picture: red on its left half, blue on its right.
void WritePicture(const std::filesystem::path& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect left{0, 0, 40, 40}, right{40, 0, 40, 40};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
}

TEST_F(SkeletonComponentTest, TurningTheObjectAboutYMirrorsTheWholeSkeleton) {
  WritePicture(dir_ / "Images/Parts/Flag.png");
  json rig = Rig();
  rig["atlas"] = "Images/Parts";
  // Replacing the whole bone also drops its setup rotation and scale, leaving a plain offset of
  // 100; the attachment's own 20 makes up the rest of the 120 units.
  rig["bones"][1] = {{"name", "head"}, {"parent", "root"}, {"position", {100, 0}}};
  rig["slots"][0]["attachments"] = {{"Flag", {{"position", {20, 0}}}}};
  rig["slots"][0]["attachment"] = "Flag";
  Write("Skeletons/Flag.json", rig.dump());

  Screen::SetSize({720, 1280});
  // The software renderer draws into this surface's memory, which lets the test read the pixels
  // back directly.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends the Renderer's life before the SDL renderer it was given is destroyed.
    Renderer renderer(sdl, Renderer::Frames::kWhole);
    GameObject& canvas = world_.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& o = world_.CreateObject("Animal", &canvas);
    AddSkeleton(o, "Skeletons/Flag");
    // The picture's middle is 120 units right of the canvas centre (360, 640).
    auto pixel = [&](int x, int y) {
      // Draws anew for every sample, so a turn made just before is already in the pixels.
      renderer.Draw(world_, {0, 0, 720, 1280});
      // The pitch is the row length in bytes, so the row is found with byte arithmetic before the
      // pointer is read as 32-bit pixels.
      auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
      // In ARGB8888 red is bits 16 to 23 and blue the lowest 8. The threshold at half strength
      // allows for some blending, and a pixel with neither counts as empty.
      return std::string((p >> 16 & 0xff) > 128 ? "red" : (p & 0xff) > 128 ? "blue" : "none");
    };
    EXPECT_EQ(pixel(470, 640), "red");
    EXPECT_EQ(pixel(490, 640), "blue");
    EXPECT_EQ(pixel(250, 640), "none");
    // The half turn sends x to -x: the red sample at 360 + 110 moves to 360 - 110 = 250, and the
    // blue one at 360 + 130 to 230.
    o.transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(pixel(490, 640), "none");
    EXPECT_EQ(pixel(250, 640), "red") << "the part moved across and its red side faces out";
    EXPECT_EQ(pixel(230, 640), "blue");
    // Mirrored, then turned anticlockwise: at 30 degrees the red end points down-left; at a
    // quarter turn (which lands on the pixel grid) it hangs straight below.
    o.transform().SetLocalEulerAngles({0, 180, 30});
    // The mirrored point (-110, 0) turned by 30 degrees is about (-95, -55). Screen y grows
    // downwards, so it lands at (265, 695); the blue point at -130 lands at (247, 705) in the same
    // way.
    EXPECT_EQ(pixel(265, 695), "red");
    EXPECT_EQ(pixel(247, 705), "blue");
    o.transform().SetLocalEulerAngles({0, 180, 90});
    EXPECT_EQ(pixel(360, 640 + 110), "red");
    EXPECT_EQ(pixel(360, 640 + 130), "blue");
  }
  // The renderer goes first because it draws into the surface.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace engine::anim
