/*
 * Sets up the rows of the collection lists and turns a tap on one into an open detail popup.
 * `Awake` gathers the template's parts through the virtual `FindParts`; afterwards the builder's
 * call to `SetSeed`, `SetPlant`, `SetAnimal` or `SetItem` fills them, starting with `SetUp`, which
 * stores the id that the new mark and the tap rely on. Pointer events enter at `OnPointer`, which
 * shades the row while it is pressed and passes clicks to `OnPointerClick`. The discovered and
 * seen flags are reached through the row's `EntryKind`.
 */
#include "collection/list_rows.h"

#include "collection/template_parts.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "ui/popup_controller.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

void ShowPicture(engine::Image& image, const AtlasSprite& atlas, const std::string& name) {
  image.SetSprite(atlas.GetSprite(name));
  image.SetNativeSize();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Every row

void ListRow::FindParts(TemplateParts& parts) {
  newGO = parts.Object("New");
}

// Runs the same virtual `FindParts` as `Awake`, so the check covers the parts of the derived row
// as well. A part added there through `parts` is checked without any change here.
std::optional<std::string> ListRow::Validate() {
  TemplateParts parts(gameObject());
  FindParts(parts);
  if (!parts.Missing()) return std::nullopt;
  return "row " + gameObject().Name() + ": " + *parts.Missing();
}

void ListRow::Awake() {
  TemplateParts parts(gameObject());
  FindParts(parts);
}

// A scene without the host is logged, not fatal: the row still shows its entry, and
// `popupController` stays null, which the tap checks for.
void ListRow::SetUp(int _id) {
  id = _id;
  engine::GameObject* host = gameObject().world().Find("Popup");
  popupController = host ? host->GetComponent<PopupController>() : nullptr;
  if (!popupController)
    engine::LogError(gameObject().Name() + ": the scene has no popup host \"Popup\"");
}

// Reads the flags anew on each call, so it has to be called again after they change.
void ListRow::ChangeNewMark() {
  if (newGO) newGO->SetActive(kind_.IsNew(id));
}

// A kind without the restriction always opens. For the others the flag is read at the moment of
// the press or tap, not kept from the set-up.
bool ListRow::Opens() const {
  return !kind_.opensOnlyWhenDiscovered || kind_.Discovered(id);
}

void ListRow::OnPointerClick() {
  if (!Opens()) return;
  if (!kind_.Seen(id)) {
    // The flag is set before the mark is refreshed, because `IsNew` reads it back. Later taps skip
    // both steps.
    kind_.MarkSeen(id);
    ChangeNewMark();
  }
  Sound::PlaySE("tap", 1);
  // Must precede `OpenPopup`: the detail page finds its record by this number.
  UserData::selectDetailNumber = id;
  if (popupController) popupController->OpenPopup(kind_.popup);
}

bool ListRow::Handles(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::kDown || kind == engine::PointerEventKind::kUp ||
         kind == engine::PointerEventKind::kClick;
}

void ListRow::OnPointer(engine::PointerEventKind kind, const engine::PointerEvent&) {
  switch (kind) {
    case engine::PointerEventKind::kDown:
      // A row that cannot open passes false and so gives no pressed look.
      Shade(Opens());
      break;
    case engine::PointerEventKind::kUp:
      Shade(false);
      break;
    case engine::PointerEventKind::kClick:
      OnPointerClick();
      break;
    default:
      break;
  }
}

void ListRow::Shade(bool pressed) {
  engine::Image* background = Background();
  // The state check protects `rest_`. A second press would otherwise store the darkened colour as
  // the resting one, and a release without a press would apply a colour that was never saved.
  if (!background || pressed == shaded_) return;
  shaded_ = pressed;
  if (pressed) {
    rest_ = background->GetColor();
    // Only red, green and blue are scaled; alpha stays, so a translucent background keeps its
    // transparency.
    background->SetColor({rest_.r * engine::kPressedShade, rest_.g * engine::kPressedShade,
                          rest_.b * engine::kPressedShade, rest_.a});
  } else {
    background->SetColor(rest_);
  }
}

// ---------------------------------------------------------------------------------------------
// Seeds, plants and animals

DiscoverableRow::DiscoverableRow(const EntryKind& kind, const char* blockName)
    : ListRow(kind), blockName_(blockName) {}

// The block's name also yields the image's name: "Plant" gives the object "Plant" and the image
// "PlantImage".
void DiscoverableRow::FindParts(TemplateParts& parts) {
  ListRow::FindParts(parts);
  baseIM = parts.Component<engine::Image>("BaseImage", "image");
  nameTM = parts.Component<engine::Label>("NameText", "text");
  block_ = parts.Object(blockName_);
  picture_ = parts.Component<engine::Image>(blockName_ + "Image", "image");
}

// Call it after `SetUp`: `ChangeNewMark` works from the stored `id`, not from `_id`.
bool DiscoverableRow::Show(int _id, const std::string& _name, const AtlasSprite& atlas,
                           const std::string& picture) {
  uiAS = std::make_unique<AtlasSprite>("Images/GenericUITexture");
  const bool found = kind_.Discovered(_id);
  block_->SetActive(found);
  if (found) {
    ShowPicture(*picture_, atlas, picture);
    nameTM->SetText(_name);
  } else {
    nameTM->SetText("?");
    // Only an undiscovered row changes its frame; a found one keeps the frame of the template.
    baseIM->SetSprite(uiAS->GetSprite("frame_off"));
  }
  ChangeNewMark();
  return found;
}

// The base call comes first because it sets `block_` and `picture_`; `seedGO` and `seedIM` are
// second names for the same two parts.
void SeedList::FindParts(TemplateParts& parts) {
  DiscoverableRow::FindParts(parts);
  seedGO = block_;
  seedIM = picture_;
  countGO = parts.Object("Count");
  countTM = parts.Component<engine::Label>("CountText", "text");
}

void SeedList::SetSeed(int _id, const std::string& _name) {
  SetUp(_id);
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  const bool found = Show(_id, _name, *objectAS, "Seed" + std::to_string(_id));
  // An undiscovered seed hides its count altogether. A found seed 2 with a stored -3 shows "0"
  // through `CountText`.
  countGO->SetActive(found);
  // The first seed never runs out.
  if (found) countTM->SetText(_id == 1 ? "∞" : CountText(UserData::GetInt(key::kSeedCount(_id))));
}

void PlantList::FindParts(TemplateParts& parts) {
  DiscoverableRow::FindParts(parts);
  plantGO = block_;
  plantIM = picture_;
}

void PlantList::SetPlant(int _id, const std::string& _name) {
  SetUp(_id);
  plantAS = std::make_unique<AtlasSprite>("Images/D_PlantTexture");
  Show(_id, _name, *plantAS, "D_Plant4_" + std::to_string(_id));
  // This sets the block's local position outright instead of adding to it, so repeating it moves
  // nothing further. While the plant is undiscovered the block is inactive and the move is not
  // seen.
  if (_id == kShiftedPlant) plantGO->transform().SetLocalPosition({10, -30, 0});
}

void AnimalList::FindParts(TemplateParts& parts) {
  DiscoverableRow::FindParts(parts);
  animalGO = block_;
  animalIM = picture_;
}

void AnimalList::SetAnimal(int _id, const std::string& _name, const std::string&) {
  SetUp(_id);
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  Show(_id, _name, *objectAS, "Animal" + std::to_string(_id));
}

// ---------------------------------------------------------------------------------------------
// Items

void ItemList::FindParts(TemplateParts& parts) {
  ListRow::FindParts(parts);
  itemIM = parts.Component<engine::Image>("ItemImage", "image");
  nameTM = parts.Component<engine::Label>("NameText", "text");
  countGO = parts.Object("Count");
  countTM = parts.Component<engine::Label>("CountText", "text");
  // A background is the template's choice.
  engine::GameObject* base = gameObject().FindDescendant("BaseImage");
  // Looked up directly and not through `parts`, so a template without it still validates. The
  // pointer is then null and `Shade` does nothing.
  background_ = base ? base->GetComponent<engine::Image>() : nullptr;
}

// No discovered check is made, since the list holds owned items only.
void ItemList::SetItem(int _id, const std::string& _name, const std::string& _type) {
  SetUp(_id);
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  ShowPicture(*itemIM, *objectAS, "Item" + std::to_string(_id));
  nameTM->SetText(_name);
  // The match is on the exact text. The count is one stored number with no item id in its key, so
  // every row of this type would show the same amount.
  const bool fertilizer = _type == "fertilizer";
  countGO->SetActive(fertilizer);
  if (fertilizer) countTM->SetText(CountText(UserData::GetInt(key::kFertilizerCount)));
  ChangeNewMark();
}

}  // namespace mirumoa
