/*
 * Answers the "record" command from four content tables of its own, built once at registration. A
 * request passes through the argument count, the id and then the kind, and the first check that
 * fails decides the error; a record that is found goes through the `ToJson` overload for its type
 * and comes back as one line.
 */
#include "content/content_commands.h"

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "engine/text/quote.h"

namespace mirumoa {
namespace {

using engine::driver::Arguments;
using engine::driver::Reply;
// Keeps the fields in the records' own order.
using Json = nlohmann::ordered_json;

// A null list becomes an empty array, so the field is there for whoever reads the record.
Json Ids(const IdList& list) {
  return list ? Json(*list) : Json::array();
}

// A braced list of pairs that each start with a string becomes a JSON object, its keys in the
// order written here.
Json ToJson(const SeedSettingBase& seed) {
  return {{"id", seed.id},
          {"name", seed.name},
          {"description", seed.description},
          {"growTime", seed.growTime},
          {"hourlyPrice", seed.hourlyPrice},
          {"animals", Ids(seed.animals)}};
}

Json ToJson(const AnimalSettingBase& animal) {
  return {{"id", animal.id},
          {"name", animal.name},
          {"skeletonName", animal.skeletonName},
          {"description", animal.description},
          {"openingCondition", animal.openingCondition},
          {"seeds", Ids(animal.seeds)}};
}

Json ToJson(const ItemSettingBase& item) {
  return {{"id", item.id},       {"name", item.name}, {"description", item.description},
          {"price", item.price}, {"type", item.type}, {"optionItem", Ids(item.optionItem)}};
}

Json ToJson(const PlantSettingBase& plant) {
  return {{"id", plant.id},
          {"name", plant.name},
          {"description", plant.description},
          {"animalId", plant.animalId},
          {"seedId", plant.seedId},
          {"useImage", plant.useImage ? Json(*plant.useImage) : Json::array()}};
}

struct Tables {
  SeedSetting seeds;
  AnimalSetting animals;
  ItemSetting items;
  PlantSetting plants;
};

template <typename Record>
std::optional<Json> Find(const std::map<int, Record>& records, int id) {
  const auto found = records.find(id);
  if (found == records.end()) return std::nullopt;
  return ToJson(found->second);
}

std::optional<int> ParseId(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "7x" stops at the x and is refused, as are an empty text and
  // one too big for int. "-1" passes here and fails later as an id no table holds.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void RegisterContentCommands(engine::driver::CommandTable& commands) {
  // Shared with the lambda, which keeps the tables alive after this function has returned.
  auto tables = std::make_shared<const Tables>();
  commands.Add("record", [tables](const Arguments& args) {
    if (args.size() != 2) return Reply::Error("usage: record seed|animal|item|plant ID");
    const std::string& kind = args[0];
    const std::optional<int> id = ParseId(args[1]);
    if (!id)
      return Reply::Error("record: ID must be a whole number, got " + engine::Quote(args[1]));
    std::optional<Json> record;
    if (kind == "seed") {
      record = Find(tables->seeds.seedSettingData(), *id);
    } else if (kind == "animal") {
      record = Find(tables->animals.animalSettingDeta(), *id);
    } else if (kind == "item") {
      record = Find(tables->items.itemSettingDeta(), *id);
    } else if (kind == "plant") {
      record = Find(tables->plants.plantSettingData(), *id);
    } else {
      return Reply::Error("record: KIND must be seed, animal, item or plant, got " +
                          engine::Quote(kind));
    }
    if (!record) return Reply::Error("record: no " + kind + " " + args[1]);
    // Without an indent `dump` writes no line breaks, and it escapes those inside texts, so the
    // reply stays on one line.
    return Reply::Ok(record->dump());
  });
}

}  // namespace mirumoa
