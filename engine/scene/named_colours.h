#pragma once

#include <optional>
#include <string>

#include "engine/math/vec.h"

namespace engine {

// Colours a data file may give by name ("color": "backdrop") instead of as "#rrggbbaa". The
// engine knows no names of its own: the game registers its palette before it loads a file, so
// one edit of the palette restyles every object that names the colour. A name nobody registered
// is a fault of the file, like any other wrong value.
class NamedColours {
 public:
  // Adds or replaces a name; `hex` is "#rrggbbaa". Returns false, registering nothing, for a
  // text that is not a colour or a name that could be mistaken for one (empty, or starting
  // with '#').
  static bool Register(const std::string& name, const std::string& hex);
  static std::optional<Color> Find(const std::string& name);
  // Tests that register their own names drop them again.
  static void Forget();
};

}  // namespace engine
