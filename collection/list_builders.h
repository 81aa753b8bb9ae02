#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace mirumoa {

class AnimalSetting;
class ItemSetting;
class PlantSetting;
class SeedSetting;

// The list of a collection screen, built once when its object first becomes active (before its
// first frame): one row per record of its content table, in id order, made from the row template
// under the content and named by kind and id ("Seed3"). The scene gives the content's path below
// this object, the template and the table's object:
//   {"type": "ListSeedController", "content": "Viewport/Content", "row": "Prefabs/List/SeedList",
//    "setting": "SeedSetting"}
class ListBuilder : public engine::Component {
 public:
  engine::Transform* contentRectTransform = nullptr;
  std::string GO;  // the row template

  void Configure(engine::Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void Awake() override;
  // A new row under the content, named `name`; nothing (logged) when the template fails.
  engine::GameObject* MakeRowObject(const std::string& name);
  // The row's script T on a new row; nothing (logged) without one.
  template <typename Row>
  Row* MakeRow(const std::string& name) {
    engine::GameObject* object = MakeRowObject(name);
    Row* row = object ? object->GetComponent<Row>() : nullptr;
    if (object && !row) MissingRowScript();
    return row;
  }

  void ShowEmptyText(bool empty) const;

  std::string settingName_;

 private:
  void MissingRowScript() const;
  std::string contentPath_;
};

// A list of one content table, found on the scene object named by "setting" (checked when the
// scene is built).
template <typename Setting>
class TableListBuilder : public ListBuilder {
 public:
  std::optional<std::string> Validate() override;

 protected:
  // Finds the table; nothing (logged) when there is none.
  Setting* FindTable();
  // One row for each record `wanted` accepts, set up by `setUp(row, id, record)`.
  // A list that made none shows its "EmptyText", if the scene gives it one.
  template <typename Row, typename Records, typename SetUp, typename Wanted>
  void MakeRows(const Records& records, const char* prefix, SetUp setUp, Wanted wanted) {
    int made = 0;
    for (const auto& [id, record] : records)
      if (wanted(id))
        if (Row* row = MakeRow<Row>(prefix + std::to_string(id))) {
          setUp(*row, id, record);
          ++made;
        }
    ShowEmptyText(made == 0);
  }
  template <typename Row, typename Records, typename SetUp>
  void MakeRows(const Records& records, const char* prefix, SetUp setUp) {
    MakeRows<Row>(records, prefix, setUp, [](int) { return true; });
  }

  Setting* table_ = nullptr;
};

class ListSeedController : public TableListBuilder<SeedSetting> {
 public:
  SeedSetting*& seedSetting = table_;

 protected:
  void Start() override;
};

// Owned items only, and never the second grow place (item 20), which is a part of the garden.
class ListItemController : public TableListBuilder<ItemSetting> {
 public:
  static constexpr int kGrowPlaceItem = 20;
  ItemSetting*& itemSetting = table_;

 protected:
  void Start() override;
};

class ListPlantController : public TableListBuilder<PlantSetting> {
 public:
  PlantSetting*& plantSetting = table_;

 protected:
  void Start() override;
};

class ListAnimalController : public TableListBuilder<AnimalSetting> {
 public:
  AnimalSetting*& animalSetting = table_;
  void SetList();

 protected:
  void Start() override { SetList(); }
};

}  // namespace mirumoa
