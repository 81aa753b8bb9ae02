/*
 * Runs the menu screen. Opening it indexes the menu's canvas, finds the four switch pictures,
 * draws them from the saved settings and arranges the ads. A press on either switch changes the
 * setting first and then redraws from it, so the pictures hold no state of their own. The other
 * buttons play the tap sound, then open a page, change the scene or take down a banner.
 */
#include "screens/menu_manager.h"

#include "core/analytics_event.h"
#include "core/url.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "services/local_push_notification_controller.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

// A null object is passed over, so one switch picture can be set while its partner is absent.
void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

MenuManager::MenuManager() {
  BindHandlers<MenuManager>({
      {"OnClickButtonSound", &MenuManager::OnClickButtonSound},
      {"OnClickButtonPush", &MenuManager::OnClickButtonPush},
      {"OnClickButtonOtherApp", &MenuManager::OnClickButtonOtherApp},
      {"OnClickButtonTwitter", &MenuManager::OnClickButtonTwitter},
      {"OnClickButtonPrivacyPolicy", &MenuManager::OnClickButtonPrivacyPolicy},
      {"OnClickButtonHowTo", &MenuManager::OnClickButtonHowTo},
      {"OnClickButtonDictionary", &MenuManager::OnClickButtonDictionary},
      {"OnClickButtonBack", &MenuManager::OnClickButtonBack},
  });
}

engine::GameObject* MenuManager::Named(const char* name) const {
  return ObjectController::Lookup(GO, name, "MenuManager");
}

engine::Routine MenuManager::OnActiveLayout() {
  SendAnalyticsEvent("Dictionary");
  engine::World& world = gameObject().world();
  ObjectController::IndexCanvas("CanvasMenu", "MenuManager");
  // ObjectGO is shared between controllers, so this screen's index is taken straight after it is
  // built. Named searches GO, which is an empty map until this line.
  GO = ObjectController::ObjectGO;
  ObjectController::HideDictionary();
  if (engine::GameObject* ads = world.Find("AdController"))
    adController = ads->GetComponent<AdController>();
  soundON = Named("SoundON");
  soundOFF = Named("SoundOFF");
  pushON = Named("PushON");
  pushOFF = Named("PushOFF");
  // Both redraws need the four pointers found above; before that they are null and nothing would
  // be shown or hidden.
  PushImageChange();
  SoundSwitchImageChange();
  if (adController) {
    adController->HideBottomBanner();
    adController->ShowRectangleBanner();
    adController->HideCompanyBanner();
  }
  co_return;
}

void MenuManager::OnClickButtonSound() {
  Sound::PlaySE("tap", 1);
  SoundSwitchChange();
}

void MenuManager::SoundSwitchChange() {
  if (Sound::isEnable())
    Sound::SetSoundDisable();
  else
    Sound::SetSoundEnable();
  SoundSwitchImageChange();
}

void MenuManager::OnClickButtonPush() {
  Sound::PlaySE("tap", 1);
  // The flag is inverted: true means reminders are off. Unset reads as false, so on a first run
  // they are on, and the first press saves true and shows PushOFF.
  UserData::SetFlag(key::kIsPush, !UserData::GetFlag(key::kIsPush));
  PushImageChange();
  // The flag is read again after the change, so permission is asked for only by the press that
  // turns reminders on.
  if (!UserData::GetFlag(key::kIsPush)) LocalPushNotificationController::RequestPermission();
}

void MenuManager::PushImageChange() {
  const bool off = UserData::GetFlag(key::kIsPush);
  SetShown(pushOFF, off);
  SetShown(pushON, !off);
  // This runs on opening the menu too, so reminders still scheduled while the setting is off are
  // withdrawn then. Turning the setting on schedules nothing here.
  if (off) LocalPushNotificationController::AllClear();
}

void MenuManager::SoundSwitchImageChange() {
  const bool on = Sound::isEnable();
  SetShown(soundON, on);
  SetShown(soundOFF, !on);
}

void MenuManager::OnClickButtonOtherApp() {
  Sound::PlaySE("tap", 1);
  OpenURL(URL::OtherAppURL());
}

void MenuManager::OnClickButtonTwitter() {
  Sound::PlaySE("tap", 1);
  OpenURL(URL::GetTwitterURL());
}

void MenuManager::OnClickButtonPrivacyPolicy() {
  Sound::PlaySE("tap", 1);
  OpenURL(URL::PrivacyPolicyURL());
}

void MenuManager::OnClickButtonHowTo() {
  Sound::PlaySE("tap", 1);
  // Takes down the banner that OnActiveLayout put up; the scene stays the same.
  if (adController) adController->HideRectangleBanner();
}

void MenuManager::OnClickButtonDictionary() {
  Sound::PlaySE("tap", 1);
  ChangeScene("DictionaryScene");
}

void MenuManager::OnClickButtonBack() {
  Sound::PlaySE("tap", 1);
  ChangeScene("GameScene");
}

}  // namespace mirumoa
