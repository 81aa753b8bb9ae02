#include "screens/plain_scene_manager.h"

#include "ui/black_out_controller.h"
#include "ui/sound.h"

namespace mirumoa {

PlainSceneManager::PlainSceneManager() {
  AddHandler("OnClickButtonBack", [this](const std::string&) { OnClickButtonBack(); });
  AddHandler("OnClickButtonDictionary", [this](const std::string&) { OnClickButtonDictionary(); });
}

void PlainSceneManager::Go(const char* scene) {
  if (BlackOutController::isBlackOuting) return;
  Sound::PlaySE("tap", 1);
  ChangeScene(scene);
}

void PlainSceneManager::OnClickButtonBack() {
  Go("GameScene");
}

void PlainSceneManager::OnClickButtonDictionary() {
  Go("DictionaryScene");
}

}  // namespace mirumoa
