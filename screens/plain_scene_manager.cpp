#include "screens/plain_scene_manager.h"

#include "ui/black_out_controller.h"
#include "ui/sound.h"

namespace mirumoa {

PlainSceneManager::PlainSceneManager() {
  AddHandler("OnClickButtonBack", [this](const std::string&) { OnClickButtonBack(); });
}

void PlainSceneManager::OnClickButtonBack() {
  if (BlackOutController::isBlackOuting) return;
  Sound::PlaySE("tap", 1);
  ChangeScene("GameScene");
}

}  // namespace mirumoa
