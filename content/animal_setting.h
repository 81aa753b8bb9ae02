#pragma once

#include <map>
#include <vector>

#include "content/content_records.h"
#include "content/record_table.h"
#include "engine/scene/component.h"

namespace mirumoa {

// Carried by the scene object of the same name; fills itself when made and never changes.
class AnimalSetting : public engine::Component {
 public:
  // The game's own animals.
  AnimalSetting();
  explicit AnimalSetting(std::vector<AnimalSettingBase> records);

  AnimalSettingBase GetAnimalData(int id) const { return table_.Get(id); }
  const std::map<int, AnimalSettingBase>& animalSettingDeta() const { return table_.Records(); }

 private:
  RecordTable<AnimalSettingBase> table_;
};

}  // namespace mirumoa
