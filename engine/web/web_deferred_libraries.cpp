// In a browser every library is linked into the module: there is nothing to open on first use,
// so nothing can be missing.
#include "engine/device/deferred_libraries.h"

namespace engine {

std::vector<std::string> CheckDeferredLibraries() {
  return {};
}

std::vector<std::string> OpenedDeferredLibraries() {
  return {};
}

}  // namespace engine
