#pragma once

#include <map>
#include <vector>

#include "content/content_records.h"
#include "content/record_table.h"
#include "engine/scene/component.h"

namespace mirumoa {

// Carried by the scene object of the same name; fills itself when made and never changes.
class PlantSetting : public engine::Component {
 public:
  // The game's own plants.
  PlantSetting();
  explicit PlantSetting(std::vector<PlantSettingBase> records);

  PlantSettingBase GetPlantData(int id) const { return table_.Get(id); }
  const std::map<int, PlantSettingBase>& plantSettingData() const { return table_.Records(); }

 private:
  RecordTable<PlantSettingBase> table_;
};

}  // namespace mirumoa
