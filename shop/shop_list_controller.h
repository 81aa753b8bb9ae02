#pragma once

#include <memory>
#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "ui/atlas_sprite.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

namespace mirumoa {

class ItemSetting;
class PopupController;

// The shop's list, on its content object "Content": one row for each item that can still be
// bought. Owned items leave it (the fertilizer never does); food is sold once the bag is owned.
class ShopListController : public engine::Component {
 public:
  static constexpr const char* kRowTemplate = "Prefabs/Shop/ShopList";

  engine::Transform* contentRectTransform = nullptr;
  ItemSetting* itemSetting = nullptr;

  void SetList();
  void HideList();

 protected:
  void Start() override;
};

// One row of the shop: picture, name, description, price, and the background of its kind.
class ShopList : public engine::Component {
 public:
  static constexpr const char* kVideoPrice = "動画で無料";

  int id = 0;
  engine::Image* baseIM = nullptr;
  engine::Image* itemIM = nullptr;
  engine::Label* nameTM = nullptr;
  engine::Label* descriptionTM = nullptr;
  engine::Label* priceTM = nullptr;
  PopupController* popupController = nullptr;
  std::unique_ptr<AtlasSprite> objectAS, uiAS;

  void SetItem(int _id, const std::string& _name, const std::string& _description, int _price,
               const std::string& _type);
};

// A tap on a shop row opens its buy popup (during the tutorial only the fertilizer's).
class ShopClickListener : public engine::Component, public engine::PointerHandler {
 public:
  ShopList* shopList = nullptr;
  PopupController* popupController = nullptr;

  void OnPointerClick(const engine::PointerEvent& eventData);

  bool Handles(engine::PointerEventKind kind) const override {
    return kind == engine::PointerEventKind::kClick;
  }
  void OnPointer(engine::PointerEventKind kind, const engine::PointerEvent& event) override;
};

}  // namespace mirumoa
