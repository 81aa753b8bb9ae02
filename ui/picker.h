#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "ui/atlas_sprite.h"
#include "ui/object_controller.h"
#include "ui/popup_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace mirumoa {

// What the seed, animal and item pickers share: a scrolling list of rows, one of which a tap
// rings; the choice is written to the shared state at that tap, OK only hands back to the popup
// the picker came from, x clears the choice first.
//
//   Popup_SelectSeed(Clone)          SelectSeedController : PickerPopup
//     .../Viewport                   PopupListSeedController : PickerList (+ ScrollView)
//       Content                      rows "Seed1", "Seed2" ... from the list's row template
//         Seed1                      PopupSeedList : PickerRow
//           BaseImage, Ring, ...
//     ButtonOk / ButtonOkText, ButtonBatsu
class PickerPopup : public PopupBase {
 public:
  // `choice`: the shared-state field a row tap fills; `returnPopup`: where OK and x lead.
  PickerPopup(int& choice, const char* returnPopup);

  engine::Image* buttonIM = nullptr;
  engine::Label* buttonTM = nullptr;

  engine::Routine OnActiveLayout() override;
  // A row was ringed: OK looks live.
  void SelectButtonColor();
  void ChangeColor(const std::string& _color);
  // What a ringed row tells the picker; the item picker also shows the item's description.
  virtual void RowChosen(int id);

  void OnClickButtonOk();
  void OnClickButtonBatsu();
  // Back to the popup the picker came from.
  void Hide();

 protected:
  // Whether OK may hand back now.
  virtual bool Chosen() const { return choice_ != 0; }
  // What x forgets.
  virtual void ClearChoice() { choice_ = 0; }
  // The picker's own set-up, after the OK button's.
  virtual void SetUp() {}
  void FindOkButton();

 private:
  int& choice_;
  const char* returnPopup_;
};

class PickerRow;

// The list of a picker, on its object "Viewport" beside the scroll view: rows made from one
// template ("row": its resource path) under "Content", named by a prefix and their running
// number. A list with no rows shows its "EmptyText".
class PickerList : public engine::Component {
 public:
  engine::GameObject* contentRectTransform = nullptr;
  std::string listGO;
  ObjectIndex GO = std::make_shared<ObjectMap>();
  int listCount = 0;

  // One atlas of the object pictures for every row of the list.
  const AtlasSprite& Atlas();
  // Every row back to unringed, in the unselected colour.
  void HideSelect();
  // Tints the numbered row `_id` (prefix + `_id`).
  void ChangeListColor(int _id, const std::string& _color);
  // The numbered row n (1..listCount), or nullptr.
  PickerRow* Row(int n) const;

  void Configure(engine::Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void Start() override;
  // Fills the list; each row by AddRow.
  virtual void ShowList() = 0;
  virtual const char* RowPrefix() const = 0;
  // Rows outside the numbering that HideSelect clears too.
  virtual std::vector<std::string> ExtraRows() const { return {}; }

  // A new row from the template under the content, named `name`.
  template <typename Row>
  Row& AddRow(const std::string& name) {
    return dynamic_cast<Row&>(MakeRow(name));
  }
  // The next numbered row.
  template <typename Row>
  Row& AddNumberedRow() {
    ++listCount;
    return AddRow<Row>(RowPrefix() + std::to_string(listCount));
  }

 private:
  PickerRow& MakeRow(const std::string& name);
  std::unique_ptr<AtlasSprite> atlas_;
  int rowsMade_ = 0;
};

// One row of a picker: a record id, a background "BaseImage", a selection ring "Ring" and the
// tap that chooses it.
class PickerRow : public engine::Component, public engine::PointerHandler {
 public:
  int id = 0;
  engine::GameObject* ringGO = nullptr;
  engine::Image* baseIM = nullptr;
  PickerPopup* picker = nullptr;
  PickerList* list = nullptr;

  // Marks this row as the chosen one and tells the picker.
  void ShowRing();
  void HideRing();
  void ChangeListColor(const std::string& _color);

  bool Handles(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, const engine::PointerEvent& event) override;

 protected:
  virtual void OnPointerClick() = 0;
  // Finds the row's parts, its list and its picker; stores the id.
  void Bind(int _id);
  // The row's picture: the atlas sprite at its own size.
  void SetPicture(const std::string& part, const std::string& sprite);
  engine::Label& Text(const std::string& part) const;
  // Ends a row tap that chose this row: the other rows cleared, this one ringed.
  void Choose();
};

}  // namespace mirumoa
