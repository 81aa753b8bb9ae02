#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "tests/support/test_world.h"
#include "ui/popup_controller.h"
#include "ui/sound.h"

namespace mirumoa::testing {

// A scene with what popups rely on, as the game ships it: the popup host "Popup" on a canvas,
// the persistent "AdController" on our house ads, the shipped templates.
class PopupSceneTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Sound::Initialize();
    engine::GameObject& canvas = world_.CreateObject("CanvasUI");
    canvas.AddComponent<engine::Canvas>();
    host_ = world_.CreateObject("Popup", &canvas).AddComponent<PopupController>();
    engine::GameObject& ads = world_.CreateObject("AdController");
    ads.DontDestroyOnLoad();
    ads_ = ads.AddComponent<AdController>();
  }

  // Replaces the test scene by the shipped garden, whose popup host takes over.
  void OpenGarden() {
    UserData::SetFlag(key::kDefaultValue, true);
    UserData::SetAdventureState(AdventureState::kWait);
    world_.LoadScene("GameScene");
    Frames(3);
    host_ = world_.Find("Popup")->GetComponent<PopupController>();
  }
  // Opens the popup and lets it set itself up.
  template <typename Controller>
  Controller& Open(const std::string& name) {
    host_->OpenPopup(name);
    Frames(3);
    engine::GameObject* popup = host_->gameObject().Find(name + "(Clone)");
    EXPECT_NE(popup, nullptr) << name;
    return *popup->GetComponent<Controller>();
  }
  // The popup on the host now, without "(Clone)", or "none".
  std::string OpenPopup() const {
    const auto& children = host_->gameObject().Children();
    for (size_t i = children.size(); i-- > 0;) {
      if (children[i]->IsDestroyed()) continue;
      std::string name = children[i]->Name();
      return name.substr(0, name.size() - sizeof("(Clone)") + 1);
    }
    return "none";
  }

  PopupController* host_ = nullptr;
  AdController* ads_ = nullptr;
};

}  // namespace mirumoa::testing
