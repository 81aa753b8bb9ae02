/*
 * Looks up a template's parts by name, returning null for a missing one and keeping only the first
 * fault.
 */
#include "collection/template_parts.h"

namespace mirumoa {

engine::GameObject* TemplateParts::Object(const std::string& name) {
  engine::GameObject* found = root_.FindDescendant(name);
  if (!found) Fault("no part \"" + name + "\"");
  return found;
}

void TemplateParts::Fault(const std::string& what) {
  if (!fault_) fault_ = what;
}

}  // namespace mirumoa
