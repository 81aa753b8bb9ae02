/*
 * Holds one process-wide table from names to parsed colours, which Register fills, Find reads and
 * Forget empties.
 */
#include "engine/scene/named_colours.h"

#include <map>

#include "engine/scene/properties.h"

namespace engine {
namespace {

std::map<std::string, Color>& Table() {
  static std::map<std::string, Color> table;
  return table;
}

}  // namespace

bool NamedColours::Register(const std::string& name, const std::string& hex) {
  std::optional<Color> colour = ParseHexColor(hex);
  // The '#' test keeps palette names apart from hex text, which Properties::Colour tries first.
  if (!colour || name.empty() || name[0] == '#') return false;
  Table()[name] = *colour;
  return true;
}

std::optional<Color> NamedColours::Find(const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) return std::nullopt;
  return it->second;
}

void NamedColours::Forget() {
  Table().clear();
}

}  // namespace engine
