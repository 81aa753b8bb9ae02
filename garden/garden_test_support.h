#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "garden/animal_animation.h"
#include "garden/animal_animation_controller.h"
#include "garden/game_manager.h"
#include "tests/support/test_world.h"

namespace mirumoa {

// The shipped garden scene on the test world, after the tutorial and the first run.
class GardenTest : public mirumoa::testing::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    UserData::SetFlag(key::kTutorialEnd, true);
    UserData::SetFlag(key::kDefaultValue, true);
  }

  void OpenGarden() {
    Open("GameScene");
    engine::GameObject* holder = world_.Find("GameManager");
    ASSERT_NE(holder, nullptr);
    garden_ = holder->GetComponent<GameManager>();
    ASSERT_TRUE(garden_->isRead);
  }
  // A growth at place p as the grow start popup leaves it and the garden's tick records it,
  // started `ago` seconds before now.
  void StoreGrowth(int p, int seed, int animal, int plant, int growSeconds, double ago) {
    UserData::SetInt(key::kUseSeedNumber(p), seed);
    UserData::SetInt(key::kUseAnimalNumber(p), animal);
    UserData::SetInt(key::kGrowPlantNumber(p), plant);
    UserData::SetInt(key::kGrowSeconds(p), growSeconds);
    UserData::SetInt(key::kPlantStep(p), 1);
    UserData::SetFlag(key::kGrowCultivating(p), true);
    UserData::SetTime(key::kGrowStartDT(p), *devices_.clock.Now().PlusSeconds(-ago));
  }
  // What the harvest popup does before the garden's tick takes over.
  void HarvestByPopup(int p) {
    for (const key::Family& f :
         {key::kGrowCultivating, key::kGrowFinish, key::kUpdateGrowFinish, key::kUseCoinGrow})
      UserData::SetFlag(f(p), false);
    UserData::SetInt(key::kShortTime(p), 0);
    UserData::selectPlaceNumber = p;
    UserData::SetFlag(key::kHearvest(p), true);
  }
  // The garden's own objects by the names its index knows them by.
  bool Shown(const std::string& name) const { return garden_->GO->at(name)->ActiveSelf(); }
  std::string Text(const std::string& name) const {
    return garden_->GO->at(name)->GetComponent<engine::Label>()->Text();
  }
  std::string Sprite(const std::string& name) const {
    const engine::SpritePtr& s = garden_->GO->at(name)->GetComponent<engine::Image>()->GetSprite();
    return s ? s->Name() : "";
  }
  std::string AnimalState(int p) const {
    auto* display = garden_->GO->at("AnimalPlace" + std::to_string(p))
                        ->GetComponent<AnimalAnimationController>();
    // The animal shown ("Rabbit(Clone)") and the state it was given.
    std::string name;
    for (const auto& child : display->gameObject().Children())
      if (!child->IsDestroyed()) name = child->Name().substr(0, child->Name().find("(Clone)"));
    return name + "/" + (display->animalA && !name.empty() ? display->animalA->status : "");
  }
  // The atlas folder the picture comes from.
  std::string Atlas(const std::string& name) const {
    const engine::SpritePtr& s = garden_->GO->at(name)->GetComponent<engine::Image>()->GetSprite();
    return s ? s->File().parent_path().filename().string() : "";
  }
  int CoinsUnder(const std::string& parent) const {
    int coins = 0;
    for (const auto& child : garden_->GO->at(parent)->Children())
      if (!child->IsDestroyed() && child->Name().rfind("Coin", 0) == 0) ++coins;
    return coins;
  }

  GameManager* garden_ = nullptr;
};

}  // namespace mirumoa
