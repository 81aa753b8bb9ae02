#pragma once

#include <map>
#include <vector>

#include "content/content_records.h"
#include "content/record_table.h"
#include "engine/scene/component.h"

namespace mirumoa {

// Carried by the scene object of the same name; fills itself when made and never changes.
class ItemSetting : public engine::Component {
 public:
  // The game's own items.
  ItemSetting();
  explicit ItemSetting(std::vector<ItemSettingBase> records);

  ItemSettingBase GetItemData(int id) const { return table_.Get(id); }
  const std::map<int, ItemSettingBase>& itemSettingDeta() const { return table_.Records(); }

 private:
  RecordTable<ItemSettingBase> table_;
};

}  // namespace mirumoa
