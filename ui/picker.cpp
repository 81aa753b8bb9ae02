/*
 * Runs the choosing of one row from a popup's list. PickerList builds its rows at Start, and each
 * row's Bind links it to the list and popup above it. Choosing a row goes through
 * PickerRow::Choose, which has the list clear the old ring, rings the row and tells the popup,
 * which then makes OK look live. OK and x both end by opening the return popup; OK first requires
 * a choice.
 */
#include "ui/picker.h"

#include "engine/render/graphic.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "ui/palette.h"

namespace mirumoa {

// ---------------------------------------------------------------------------------------------
// The picker popup

PickerPopup::PickerPopup(int& choice, const char* returnPopup)
    : choice_(choice), returnPopup_(returnPopup) {
  OnClick("OnClickButtonOk", [this] { OnClickButtonOk(); });
  OnClick("OnClickButtonBatsu", [this] { OnClickButtonBatsu(); });
}

void PickerPopup::FindOkButton() {
  // Set-up, SelectButtonColor and ChangeColor all come through here, in whichever order; buttonIM
  // being set stands for both pointers being found.
  if (buttonIM) return;
  buttonIM = &Picture("ButtonOk");
  buttonTM = &Text("ButtonOkText");
}

engine::Routine PickerPopup::OnActiveLayout() {
  // The result is dropped: the call is there to throw at set-up when the scene has no popup host,
  // rather than at the first tap on OK.
  Host();
  FindOkButton();
  // Dimmed before SetUp, so that a picker whose SetUp makes the button look live is not dimmed
  // again afterwards.
  SetWhite(*buttonTM, palette::kDimLabel);
  SetUp();
  co_return;
}

void PickerPopup::SelectButtonColor() {
  // A row may be ringed (by the tutorial) before the popup's own set-up has run.
  FindOkButton();
  ChangeColor(palette::kButton);
  SetWhite(*buttonTM, 1);
}

void PickerPopup::ChangeColor(const std::string& _color) {
  FindOkButton();
  ApplyColor(*buttonIM, _color);
}

void PickerPopup::RowChosen(int) {
  SelectButtonColor();
}

void PickerPopup::OnClickButtonOk() {
  if (!TutorialEnd() || !Chosen()) return;
  PlayTap();
  Open(returnPopup_);
}

void PickerPopup::OnClickButtonBatsu() {
  if (!TutorialEnd()) return;
  // Forgotten before Hide, so the return popup is opened with the choice already cleared.
  ClearChoice();
  PlayTap();
  Hide();
}

void PickerPopup::Hide() {
  // Opening it removes this popup.
  Open(returnPopup_);
}

// ---------------------------------------------------------------------------------------------
// The list

void PickerList::Configure(engine::Properties& properties) {
  listGO = properties.String("row").value_or(listGO);
}

std::optional<std::string> PickerList::Validate() {
  if (listGO.empty()) return "a picker's list needs its \"row\" template";
  return std::nullopt;
}

const AtlasSprite& PickerList::Atlas() {
  if (!atlas_) atlas_ = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  return *atlas_;
}

void PickerList::Start() {
  contentRectTransform = &FindPart(gameObject(), "Content");
  // AddNumberedRow counts up before it names a row, so starting from 0 the first row gets number
  // 1.
  listCount = 0;
  ShowList();
  // Tests rowsMade_ rather than listCount, because a row outside the numbering also makes the list
  // non-empty.
  if (engine::GameObject* empty = gameObject().Find("EmptyText")) empty->SetActive(rowsMade_ == 0);
}

PickerRow& PickerList::MakeRow(const std::string& name) {
  engine::Loader::Instance made =
      engine::Loader::Instantiate(gameObject().world(), listGO, contentRectTransform);
  if (!made.object) throw PopupError(gameObject().Name() + ": " + made.error);
  PickerRow* row = made.object->GetComponent<PickerRow>();
  if (!row) throw PopupError(listGO + " has no row script");
  // Row and HideSelect find the row again by this name, so it must match the prefix and number
  // they build.
  made.object->SetName(name);
  ++rowsMade_;
  return *row;
}

void PickerList::HideSelect() {
  // Indexes into the shared map, keeps that map as GO and leaves a fresh one behind. Entries
  // already in the shared map stay in GO, but the list's own names are put last and win.
  ObjectController::GetAllObjects(gameObject());
  GO = ObjectController::ObjectGO;
  ObjectController::HideDictionary();
  auto clear = [this](const std::string& name) {
    auto found = GO->find(name);
    if (found == GO->end()) return;
    if (auto* row = found->second->GetComponent<PickerRow>()) {
      row->HideRing();
      row->ChangeListColor(palette::kRow);
    }
  };
  for (const std::string& extra : ExtraRows()) clear(extra);
  // With the prefix "Seed" and a listCount of 3 this clears Seed1, Seed2 and Seed3; a row that no
  // longer exists is skipped.
  for (int n = 1; n <= listCount; ++n) clear(RowPrefix() + std::to_string(n));
}

PickerRow* PickerList::Row(int n) const {
  // The content is unknown until Start has run.
  if (!contentRectTransform) return nullptr;
  engine::GameObject* row = contentRectTransform->Find(RowPrefix() + std::to_string(n));
  return row ? row->GetComponent<PickerRow>() : nullptr;
}

void PickerList::ChangeListColor(int _id, const std::string& _color) {
  if (PickerRow* row = Row(_id)) row->ChangeListColor(_color);
}

// ---------------------------------------------------------------------------------------------
// A row

void PickerRow::Bind(int _id) {
  id = _id;
  ringGO = &FindPart(gameObject(), "Ring");
  baseIM = FindPart(gameObject(), "BaseImage").GetComponent<engine::Image>();
  if (!baseIM) throw PopupError(gameObject().Name() + ": object BaseImage has no image");
  // Both are searched for up the parents, so the row must already hang under the list. SetPicture,
  // ShowRing and Choose use these pointers unchecked and need Bind to have run.
  list = gameObject().GetComponentInParent<PickerList>();
  picker = gameObject().GetComponentInParent<PickerPopup>();
  if (!list || !picker) throw PopupError(gameObject().Name() + ": a row outside a picker's list");
}

void PickerRow::SetPicture(const std::string& part, const std::string& sprite) {
  auto* image = FindPart(gameObject(), part).GetComponent<engine::Image>();
  if (!image) throw PopupError(gameObject().Name() + ": object " + part + " has no image");
  image->SetSprite(list->Atlas().GetSprite(sprite));
  image->SetNativeSize();
}

engine::Label& PickerRow::Text(const std::string& part) const {
  auto* label = FindPart(gameObject(), part).GetComponent<engine::Label>();
  if (!label) throw PopupError(gameObject().Name() + ": object " + part + " has no text");
  return *label;
}

void PickerRow::ShowRing() {
  ringGO->SetActive(true);
  ChangeListColor(palette::kRowSelected);
  picker->RowChosen(id);
}

void PickerRow::HideRing() {
  ringGO->SetActive(false);
}

void PickerRow::ChangeListColor(const std::string& _color) {
  ApplyColor(*baseIM, _color);
}

void PickerRow::Choose() {
  // Clears this row too, so the ring has to be shown afterwards.
  list->HideSelect();
  ShowRing();
}

bool PickerRow::Handles(engine::PointerEventKind kind) const {
  // Only clicks are accepted, which is why OnPointer passes them on without looking at the kind.
  return kind == engine::PointerEventKind::kClick;
}

void PickerRow::OnPointer(engine::PointerEventKind, const engine::PointerEvent&) {
  OnPointerClick();
}

}  // namespace mirumoa
