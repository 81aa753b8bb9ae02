// The frame tick (update only, no drawing) of a busy scene, and drawing the title headless.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/game.h"
#include "engine/app/application.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/asset_path.h"
#include "engine/device/services.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/save/preference_store.h"
#include "engine/scene/change_counter.h"
#include "engine/scene/world.h"
#include "engine/time/fake_clock.h"

namespace {

// A script with a little work every frame, as the game's controllers have.
class Spinner : public engine::Component {
 protected:
  void Update() override { turns_ += gameObject().world().DeltaTime(); }

 private:
  double turns_ = 0;
};

// The 50 tweened objects come first, and all 200 share one canvas as parent, so a single tick
// covers scripts, tweens and moved transforms together.
void BM_FrameTick200Objects50Tweens(benchmark::State& state) {
  engine::World world;
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  for (int i = 0; i < 200; ++i) {
    engine::GameObject& o = world.CreateObject("Object" + std::to_string(i), &canvas);
    o.AddComponent<engine::Image>();
    o.AddComponent<Spinner>();
    if (i < 50) {
      // Both tween callbacks keep this pointer, so the object must live as long as its tween;
      // nothing here destroys one before the world goes.
      engine::Transform* t = &o.transform();
      // Looping without end keeps the load constant however many iterations run: one leg of 1.5 s
      // lasts about 90 ticks, then the motion turns back.
      world.Tweens()
          .To([t] { return t->LocalPosition(); }, [t](engine::Vec3 p) { t->SetLocalPosition(p); },
              engine::Vec3{100, 200, 0}, 1.5f)
          .SetLoops(-1, engine::tween::LoopType::Yoyo)
          .SetOwner(o.Id());
    }
  }
  for (auto _ : state) world.Tick(1.0 / 60);
}
BENCHMARK(BM_FrameTick200Objects50Tweens);

void BM_DrawTitleHeadless(benchmark::State& state) {
  // Set before the app opens, since SDL reads the driver name when its video starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
  // The device table holds bare pointers to these locals, so they are declared before the app and
  // outlive it.
  engine::FakeClock clock;
  engine::PreferenceStore store;
  engine::NullAudioDevice audio;
  engine::Device().clock = &clock;
  engine::Device().preferences = &store;
  engine::Device().audio = &audio;
  mirumoa::RegisterGameComponents();
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (auto error = app.Open()) {
    state.SkipWithError(error->c_str());
    return;
  }
  app.Start();
  // Steps taken untimed, so that the work of starting up stays out of the measurement.
  for (int i = 0; i < 3; ++i) app.Step(1.0 / 60);
  for (auto _ : state) {
    // Marks the picture as changed before each draw, because a still title might otherwise leave
    // nothing to redraw.
    engine::MarkVisualChange();
    app.Draw();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  mirumoa::ForgetGameState();
}
BENCHMARK(BM_DrawTitleHeadless)->Unit(benchmark::kMillisecond);

}  // namespace
