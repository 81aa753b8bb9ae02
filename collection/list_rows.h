#pragma once

#include <memory>
#include <optional>
#include <string>

#include "collection/collection_kinds.h"
#include "engine/input/pointer.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "ui/atlas_sprite.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace mirumoa {

class PopupController;
class TemplateParts;

// One entry of a collection list, made from the row template by the list's builder. A row shows
// its record as the save stood when the list was built; only its new mark changes while the list
// is shown. A tap on a row that can be opened clears the new mark for good and opens the entry's
// detail popup with the record's id in `selectDetailNumber`.
//
// The template's parts are found by name when the row is made (a missing one is a fault of the
// template, reported when it is checked): the mark "New", the background "BaseImage", the
// picture block and its image ("Seed" and "SeedImage" ...), "NameText", and for counts "Count"
// with "CountText".
class ListRow : public engine::Component, public engine::PointerHandler {
 public:
  int id = 0;
  engine::GameObject* newGO = nullptr;
  PopupController* popupController = nullptr;

  // Shows the new mark exactly when the entry is found and its detail was never opened.
  void ChangeNewMark();
  void OnPointerClick();

  bool Handles(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, const engine::PointerEvent& event) override;

  std::optional<std::string> Validate() override;

 protected:
  explicit ListRow(const EntryKind& kind) : kind_(kind) {}
  void Awake() override;
  // Finds the kind's own parts; the base finds the new mark.
  virtual void FindParts(TemplateParts& parts);
  // Finds the popup host and keeps the id: the first step of every row's set-up.
  void SetUp(int _id);
  // The background the row is shaded through while pressed, if it has one.
  virtual engine::Image* Background() const { return nullptr; }

  const EntryKind& kind_;

 private:
  bool Opens() const;
  void Shade(bool pressed);
  bool shaded_ = false;
  engine::Color rest_;
};

// A row of the seed, plant or animal list: the found ones show their picture and name, the
// others a "?" on the undiscovered frame.
class DiscoverableRow : public ListRow {
 public:
  engine::Image* baseIM = nullptr;
  engine::Label* nameTM = nullptr;
  std::unique_ptr<AtlasSprite> uiAS;

 protected:
  DiscoverableRow(const EntryKind& kind, const char* blockName);
  void FindParts(TemplateParts& parts) override;
  engine::Image* Background() const override { return baseIM; }
  // The set-up the three kinds share: a found entry shows `picture` from `atlas` in its block,
  // an undiscovered one "?" on "frame_off". True when the entry is found.
  bool Show(int _id, const std::string& _name, const AtlasSprite& atlas,
            const std::string& picture);

  engine::GameObject* block_ = nullptr;
  engine::Image* picture_ = nullptr;

 private:
  std::string blockName_;
};

class SeedList : public DiscoverableRow {
 public:
  SeedList() : DiscoverableRow(kSeedEntry, "Seed") {}
  engine::GameObject* seedGO = nullptr;
  engine::Image* seedIM = nullptr;
  engine::GameObject* countGO = nullptr;
  engine::Label* countTM = nullptr;
  std::unique_ptr<AtlasSprite> objectAS;

  void SetSeed(int _id, const std::string& _name);

 protected:
  void FindParts(TemplateParts& parts) override;
};

class PlantList : public DiscoverableRow {
 public:
  PlantList() : DiscoverableRow(kPlantEntry, "Plant") {}
  engine::GameObject* plantGO = nullptr;
  engine::Image* plantIM = nullptr;
  std::unique_ptr<AtlasSprite> plantAS;

  // Its picture sits lower and to the right in the list than its art is drawn.
  static constexpr int kShiftedPlant = 15;

  void SetPlant(int _id, const std::string& _name);

 protected:
  void FindParts(TemplateParts& parts) override;
};

class AnimalList : public DiscoverableRow {
 public:
  AnimalList() : DiscoverableRow(kAnimalEntry, "Animal") {}
  engine::GameObject* animalGO = nullptr;
  engine::Image* animalIM = nullptr;
  std::unique_ptr<AtlasSprite> objectAS;

  // The opening condition is handed over with the record but not shown.
  void SetAnimal(int _id, const std::string& _name, const std::string& _openingCondition);

 protected:
  void FindParts(TemplateParts& parts) override;
};

// A row of the item list: only owned items are listed, so every row shows its item; fertilizer
// shows how much is left.
class ItemList : public ListRow {
 public:
  ItemList() : ListRow(kItemEntry) {}
  engine::Image* itemIM = nullptr;
  engine::Label* nameTM = nullptr;
  engine::GameObject* countGO = nullptr;
  engine::Label* countTM = nullptr;
  std::unique_ptr<AtlasSprite> objectAS;

  void SetItem(int _id, const std::string& _name, const std::string& _type);

 protected:
  void FindParts(TemplateParts& parts) override;
  engine::Image* Background() const override { return background_; }

 private:
  engine::Image* background_ = nullptr;
};

}  // namespace mirumoa
