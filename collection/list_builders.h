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
  template <typename Row>
  Row* MakeRow(const std::string& name);
  // The table on the scene object named by "setting"; nothing (logged) when there is none.
  template <typename Setting>
  Setting* FindTable() const;
  // Whether the file being checked has the table (its root of that name carries it).
  template <typename Setting>
  std::optional<std::string> CheckTable(const char* type) const;

  std::string settingName_;

 private:
  engine::GameObject* MakeRowObject(const std::string& name);
  std::optional<std::string> ContentProblem() const;
  std::string contentPath_;
};

class ListSeedController : public ListBuilder {
 public:
  SeedSetting* seedSetting = nullptr;
  std::optional<std::string> Validate() override;

 protected:
  void Start() override;
};

// Owned items only, and never the second grow place (item 20), which is a part of the garden.
class ListItemController : public ListBuilder {
 public:
  static constexpr int kGrowPlaceItem = 20;
  ItemSetting* itemSetting = nullptr;
  std::optional<std::string> Validate() override;

 protected:
  void Start() override;
};

class ListPlantController : public ListBuilder {
 public:
  PlantSetting* plantSetting = nullptr;
  std::optional<std::string> Validate() override;

 protected:
  void Start() override;
};

class ListAnimalController : public ListBuilder {
 public:
  AnimalSetting* animalSetting = nullptr;
  void SetList();
  std::optional<std::string> Validate() override;

 protected:
  void Start() override { SetList(); }
};

}  // namespace mirumoa
