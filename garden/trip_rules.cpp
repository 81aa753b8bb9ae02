#include "garden/trip_rules.h"

#include "engine/device/random.h"

namespace mirumoa {

int TripSeed(int destination, int food) {
  // Destination d (maps 2-7) brings seed d + 1, with its cheaper food (item d + 6) seed d + 7,
  // with its dearer food (item d + 12) seed d + 13.
  const int d = destination;
  if (d < 2 || d > 7) return 0;
  if (food == 0) return d + 1;
  if (food == d + 6) return d + 7;
  if (food == d + 12) return d + 13;
  return 0;
}

std::optional<TripReward> FixedTripReward(int tripCount) {
  switch (tripCount) {
    case 1:
      return TripReward{1, false, false};
    case 2:
      return TripReward{1, true, false};
    case 3:
      return TripReward{2, false, true};
    case 4:
      return TripReward{1, false, false};
    default:
      return std::nullopt;
  }
}

int DrawSeedCount() {
  return engine::Random::Range(1, 11) <= 3 ? 2 : 1;
}

bool DrawGoldSeed() {
  return engine::Random::Range(1, 11) <= 2;
}

bool DrawFertilizer() {
  return engine::Random::Range(1, 11) <= 2;
}

}  // namespace mirumoa
