/*
 * Sets up the title screen when its layout becomes active and leaves for the game scene on a tap.
 * OnActiveLayout first replaces whatever sound was playing, then indexes the canvases, which must
 * come before the pulse because the button is looked up in that index. It then settles the save
 * and hides the banners.
 */
#include "screens/title_manager.h"

#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "services/local_push_notification_controller.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

// Half a pulse; fading out and back takes 3 seconds.
constexpr float kPulseHalfSeconds = 1.5f;

void Index(const std::string& canvasName, engine::World& world) {
  if (engine::GameObject* canvas = world.Find(canvasName))
    ObjectController::GetAllObjects(*canvas);
  else
    engine::LogError("title: no canvas " + canvasName);
}

}  // namespace

TitleManager::TitleManager() {
  AddHandler("OnClickStart", [this](const std::string&) { OnClickStart(); });
}

engine::Routine TitleManager::OnActiveLayout() {
  engine::World& world = gameObject().world();
  Sound::StopAllSound();
  Sound::PlayBGM("game", 1);
  LocalPushNotificationController::AllClear();
  // Both fields name one index holding both canvases; it is not renewed here.
  Index("CanvasFront", world);
  frontGO = ObjectController::ObjectGO;
  Index("CanvasBack", world);
  backGO = ObjectController::ObjectGO;
  if (engine::GameObject* ads = world.Find("AdController"))
    adController = ads->GetComponent<AdController>();
  StartButtonPulse();
  if (!UserData::GetFlag(key::kTutorialEnd)) {
    UserData::ResetUnfinishedTutorial();
    UserData::tutorialStep = 1;
    UserData::screenNumber = 2;
  }
  // Counted after the reset above: a count of 4 becomes 1 with the tutorial unfinished, and 5 with
  // it finished.
  UserData::SetPlayCount();
  if (adController) {
    adController->HideBottomBanner();
    adController->HideCompanyBanner();
    adController->HideRectangleBanner();
  }
  co_return;
}

void TitleManager::StartButtonPulse() {
  auto found = frontGO->find("ButtonStart");
  if (found == frontGO->end()) return;
  // The tween's functions keep this bare pointer, so the tween must not outlive the button; its id
  // is set as the owner below.
  engine::Image* image = found->second->GetComponent<engine::Image>();
  if (!image) return;
  auto get = [image] { return image->GetColor().a; };
  auto set = [image](float a) {
    engine::Color c = image->GetColor();
    c.a = a;
    image->SetColor(c);
  };
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  // Loops without end, and as ambient motion, so that an idle title doesn't call for the full
  // frame rate.
  tweens.Sequence()
      .Append(tweens.To(get, set, 0.f, kPulseHalfSeconds))
      .Append(tweens.To(get, set, 1.f, kPulseHalfSeconds))
      .SetLoops(-1)
      .SetAmbient()
      .SetOwner(found->second->Id());
}

void TitleManager::OnClickStart() {
  Sound::PlaySE("tap", 1);
  ChangeScene("GameScene");
}

}  // namespace mirumoa
