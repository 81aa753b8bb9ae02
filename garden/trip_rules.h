#pragma once

#include <optional>

namespace mirumoa {

// The seed a trip to this destination (map item 2-7) with this food (an item, or 0 for none)
// brings; 0 for a pair no trip makes.
int TripSeed(int destination, int food);

// What the returned cat brings besides its trip's seed.
struct TripReward {
  int seeds = 1;
  bool goldSeed = false;
  bool fertilizer = false;
};

// The first four trips (the tutorial's is the first) bring a fixed reward; later ones are drawn.
std::optional<TripReward> FixedTripReward(int tripCount);

// The draws of a later trip, each from a fresh number from 1 to 10, made in this order.
int DrawSeedCount();
bool DrawGoldSeed();
bool DrawFertilizer();

}  // namespace mirumoa
