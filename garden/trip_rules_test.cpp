#include "garden/trip_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace mirumoa {
namespace {

TEST(TripRules, EachDestinationAndFoodBringsItsSeed) {
  // Destination (map item), then the seed without food, and each of its two foods with the seed
  // it brings.
  struct {
    int destination, noFood, food1, seed1, food2, seed2;
  } const maps[] = {{2, 3, 8, 9, 14, 15},   {3, 4, 9, 10, 15, 16},  {4, 5, 10, 11, 16, 17},
                    {5, 6, 11, 12, 17, 18}, {6, 7, 12, 13, 18, 19}, {7, 8, 13, 14, 19, 20}};
  for (const auto& m : maps) {
    SCOPED_TRACE(m.destination);
    EXPECT_EQ(TripSeed(m.destination, 0), m.noFood);
    EXPECT_EQ(TripSeed(m.destination, m.food1), m.seed1);
    EXPECT_EQ(TripSeed(m.destination, m.food2), m.seed2);
  }
  // Another map's food, an item that is no food, and places no map leads to.
  for (auto [destination, food] :
       {std::pair{2, 9}, {2, 15}, {7, 8}, {4, 1}, {4, 20}, {1, 0}, {8, 0}, {0, 0}, {-2, 4}})
    EXPECT_EQ(TripSeed(destination, food), 0) << destination << "/" << food;
}

TEST(TripRules, TheFirstFourTripsBringAFixedReward) {
  struct {
    int trip;
    std::optional<TripReward> reward;
  } const cases[] = {{1, TripReward{1, false, false}},
                     {2, TripReward{1, true, false}},
                     {3, TripReward{2, false, true}},
                     {4, TripReward{1, false, false}},
                     {5, std::nullopt},
                     {0, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trip);
    const std::optional<TripReward> got = FixedTripReward(c.trip);
    ASSERT_EQ(got.has_value(), c.reward.has_value());
    if (!got) continue;
    EXPECT_EQ(got->seeds, c.reward->seeds);
    EXPECT_EQ(got->goldSeed, c.reward->goldSeed);
    EXPECT_EQ(got->fertilizer, c.reward->fertilizer);
  }
}

}  // namespace
}  // namespace mirumoa
