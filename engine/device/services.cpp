/*
 * Holds the one shared set of devices, made on first use.
 */
#include "engine/device/services.h"

namespace engine {

Services& Device() {
  static Services services;
  return services;
}

}  // namespace engine
