/*
 * Runs the boot scene's two steps, which meet only through InitializerState::isInitialized.
 * Initializer prepares the process and raises the flag; BootManager waits for it in a routine,
 * whichever of them wakes first, and then loads the title.
 */
#include "app/initializer.h"

#include "core/game_config.h"
#include "engine/device/ads.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "services/local_push_notification_controller.h"
#include "ui/sound.h"

namespace mirumoa {

void Initializer::Awake() {
  if (InitializerState::isInitialized) return;
  engine::World& world = gameObject().world();
  world.SetTimeScale(1);
  InitializerState::language = engine::Device().language;
  engine::Log("言語:" + InitializerState::language);
  if (auto* ads = engine::Device().ads) ads->Initialize(GameConfig::Ads().appId, [](bool) {});
  LocalPushNotificationController::RegisterChannel("mirumoa", "ミルモア", "癒やしの植物育成ゲーム");
  // Awake never yields, so the waiting routine cannot resume before the objects below are made
  // too.
  InitializerState::isInitialized = true;

  engine::GameObject& ads = world.CreateObject("AdController");
  ads.AddComponent<AdController>();
  ads.DontDestroyOnLoad();

  engine::Loader::Instance overlay =
      engine::Loader::Instantiate(world, "Prefabs/BlackOut", nullptr);
  // A missing overlay is logged and the start goes on without it.
  if (overlay.object)
    overlay.object->DontDestroyOnLoad();
  else
    engine::LogError(overlay.error);

  Sound::Initialize();
  gameObject().Destroy();
}

void BootManager::Awake() {
  gameObject().DontDestroyOnLoad();
  StartRoutine(WaitAndOpenTitle());
}

engine::Routine BootManager::WaitAndOpenTitle() {
  while (!InitializerState::isInitialized) co_await engine::NextFrame();
  gameObject().world().LoadScene(kTitleScene);
  // Having been kept across scene loads, this object must remove itself.
  gameObject().Destroy();
}

}  // namespace mirumoa
