#pragma once

#include <memory>
#include <string>

#include "content/content_records.h"
#include "ui/atlas_sprite.h"
#include "ui/popup_base.h"

namespace mirumoa {

class ItemSetting;

// "Popup_AdventureStart": the cat's trip is prepared here, a destination (a map owned) and,
// with the bag, a food. The start button only hands "Ready" to the garden, which starts the
// trip's clock and walks the cat out.
class AdventureStartController : public PopupBase {
 public:
  AdventureStartController();

  std::unique_ptr<AtlasSprite> atlasSprite;
  ItemSetting* itemSetting = nullptr;
  ItemSettingBase itemData;

  engine::Routine OnActiveLayout() override;
  void OnClickItem(const std::string& _type);
  void OnClickButtonStart();
  void OnClickButtonBatsu();

 private:
  void SetData(const std::string& _type);
  void ChangeColor(const std::string& _color);
  void ChangeListColor(const std::string& _color);
};

// "Popup_ChangeDestination": choose the destination (and with it the food) again, or keep them.
class ChangeDestinationController : public PopupBase {
 public:
  ChangeDestinationController();
  void OnClickButtonYes();
  void OnClickButtonNo();
};

// "Popup_NotSelectDestination": a food comes after a destination.
class NotSelectDestinationController : public PopupBase {
 public:
  NotSelectDestinationController();
  void OnClickButtonOK();
};

}  // namespace mirumoa
