/*
 * Runs a scene that does little but lead elsewhere: opening it sets an optional saved flag and
 * arranges the banners, and both buttons leave through Go. The scene's properties choose the
 * banner, the flag and the way back; a property left out keeps the field's current value.
 */
#include "screens/plain_scene_manager.h"

#include "core/user_data.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "ui/black_out_controller.h"
#include "ui/sound.h"

namespace mirumoa {

PlainSceneManager::PlainSceneManager() {
  AddHandler("OnClickButtonBack", [this](const std::string&) { OnClickButtonBack(); });
  AddHandler("OnClickButtonDictionary", [this](const std::string&) { OnClickButtonDictionary(); });
}

void PlainSceneManager::Go(const std::string& scene) {
  // While isBlackOuting is set a press is dropped whole, sound included, so a second tap cannot
  // ask for another scene change.
  if (BlackOutController::isBlackOuting) return;
  Sound::PlaySE("tap", 1);
  ChangeScene(scene);
}

void PlainSceneManager::Configure(engine::Properties& p) {
  rectangleBanner = p.Bool("rectangleBanner").value_or(rectangleBanner);
  backScene = p.String("backScene").value_or(backScene);
  setFlag = p.String("setFlag").value_or(setFlag);
}

engine::Routine PlainSceneManager::OnActiveLayout() {
  if (!setFlag.empty()) UserData::SetFlag(setFlag, true);
  engine::GameObject* holder = gameObject().world().Find("AdController");
  if (AdController* ads = holder ? holder->GetComponent<AdController>() : nullptr) {
    ads->HideBottomBanner();
    ads->HideCompanyBanner();
    // The rectangle banner is set either way, so one left from the scene before does not stay.
    if (rectangleBanner)
      ads->ShowRectangleBanner();
    else
      ads->HideRectangleBanner();
  }
  co_return;
}

void PlainSceneManager::OnClickButtonBack() {
  Go(backScene);
}

void PlainSceneManager::OnClickButtonDictionary() {
  Go("DictionaryScene");
}

}  // namespace mirumoa
