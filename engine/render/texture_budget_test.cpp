#include "engine/render/texture_budget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Stand-ins: the budget only compares and returns the pointers.
SDL_Texture* T(int i) {
  return reinterpret_cast<SDL_Texture*>(uintptr_t(i) * 16);
}

TEST(TextureBudget, PastTheBudgetTheLeastRecentlyDrawnGoButNeverOneOfThisFrame) {
  TextureBudget budget(100);
  EXPECT_THAT(budget.Add(T(1), 40, 1), testing::IsEmpty());
  EXPECT_THAT(budget.Add(T(2), 40, 2), testing::IsEmpty());
  budget.Touch(T(1), 3);  // drawn again: now the older one is T(2)
  EXPECT_THAT(budget.Add(T(3), 40, 3), testing::ElementsAre(T(2)));
  EXPECT_EQ(budget.Bytes(), 80u);

  // A screen larger than the budget keeps all it draws, and drops the rest, oldest first.
  budget.Touch(T(3), 4);
  EXPECT_THAT(budget.Add(T(4), 90, 4), testing::ElementsAre(T(1)));
  EXPECT_EQ(budget.Bytes(), 130u);
  EXPECT_THAT(budget.Add(T(5), 20, 5), testing::ElementsAre(T(3), T(4)));
  EXPECT_EQ(budget.Bytes(), 20u);

  // Their memory goes back after the frame that made a texture, once.
  EXPECT_FALSE(budget.MemoryToReturn(5));
  EXPECT_TRUE(budget.MemoryToReturn(6));
  EXPECT_FALSE(budget.MemoryToReturn(7));
}

}  // namespace
}  // namespace engine
