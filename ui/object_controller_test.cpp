/*
 * Checks the name index against small object trees built in a test world. The tests cover which
 * object wins a repeated name, how long screens share one index, and what becomes of entries whose
 * objects are destroyed. They all work on the static ObjectGO, so what one call indexes is still
 * there for the next until HideDictionary renews it.
 */
#include "ui/object_controller.h"

#include <gtest/gtest.h>

#include "ui/framework_test_support.h"

namespace mirumoa {
namespace {

using ObjectControllerTest = testing::FrameworkTest;

TEST_F(ObjectControllerTest, IndexesDescendantsDepthFirstAndTheLastVisitedNameWins) {
  engine::GameObject& canvas = world_.CreateObject("CanvasUI");
  engine::GameObject& first = world_.CreateObject("Contents", &canvas);
  engine::GameObject& nested = world_.CreateObject("Contents", &first);
  engine::GameObject& panel = world_.CreateObject("Panel", &canvas);
  panel.SetActive(false);
  engine::GameObject& last = world_.CreateObject("Contents", &panel);
  engine::GameObject& leaf = world_.CreateObject("Leaf", &last);
  (void)nested;

  ObjectController::GetAllObjects(canvas);
  const ObjectMap& index = *ObjectController::ObjectGO;
  EXPECT_EQ(index.at("Contents"), &last);
  EXPECT_EQ(index.at("Panel"), &panel) << "hidden objects are indexed";
  EXPECT_EQ(index.at("Leaf"), &leaf);
  EXPECT_EQ(index.count("CanvasUI"), 0u) << "the target itself is not";
  // Five objects lie under the canvas but share three names: Contents, Panel and Leaf.
  EXPECT_EQ(index.size(), 3u);

  // A nested object is visited after its parent, so it wins over it.
  ObjectController::GetAllObjects(first);
  EXPECT_EQ(ObjectController::ObjectGO->at("Contents"), &nested);
}

TEST_F(ObjectControllerTest, ScreensShareTheIndexUntilItIsRenewed) {
  engine::GameObject& front = world_.CreateObject("CanvasFront");
  world_.CreateObject("ButtonStart", &front);
  engine::GameObject& back = world_.CreateObject("CanvasBack");
  engine::GameObject& backdrop = world_.CreateObject("Backdrop", &back);

  ObjectController::GetAllObjects(front);
  ObjectIndex frontGO = ObjectController::ObjectGO;
  ObjectController::GetAllObjects(back);
  ObjectIndex backGO = ObjectController::ObjectGO;
  // Both are the same shared pointer, since nothing renewed the index between the two calls.
  EXPECT_EQ(frontGO, backGO);
  EXPECT_EQ(frontGO->at("Backdrop"), &backdrop);

  ObjectController::HideDictionary();
  EXPECT_TRUE(ObjectController::ObjectGO->empty());
  // The two entries are ButtonStart and Backdrop; the second came in after frontGO was taken.
  EXPECT_EQ(frontGO->size(), 2u) << "the old index stays with whoever took it";
  // A target without children adds nothing, not even its own name, so the renewed index stays
  // empty.
  ObjectController::GetAllObjects(world_.CreateObject("Childless"));
  EXPECT_TRUE(ObjectController::ObjectGO->empty());
}

// The garden indexes its canvases with the tutorial inside, and the tutorial is destroyed
// halfway through: its entries must go with it rather than point at freed objects.
TEST_F(ObjectControllerTest, AnEntryGoesWithItsObjectAtTheEndOfTheFrame) {
  // The Lookup of Step36 further down logs this line on purpose.
  ExpectLoggedError("GameManager: the scene has no Step36");
  engine::GameObject& canvas = world_.CreateObject("CanvasGame");
  engine::GameObject& tutorial = world_.CreateObject("Tutorial", &canvas);
  world_.CreateObject("Step36", &tutorial);
  engine::GameObject& sign = world_.CreateObject("ShopSign", &canvas);
  ObjectController::GetAllObjects(canvas);
  ObjectIndex garden = ObjectController::ObjectGO;
  ASSERT_EQ(garden->size(), 3u);

  tutorial.Destroy();
  // Destroy only marks the object; it and its children stay reachable until the Tick below ends
  // the frame.
  EXPECT_NE(garden->find("Step36"), garden->end()) << "still there this frame";
  world_.Tick(testing::kFrame);
  for (const char* gone : {"Tutorial", "Step36"}) {
    EXPECT_EQ(garden->find(gone), garden->end()) << gone;
    EXPECT_EQ(garden->count(gone), 0u) << gone;
    EXPECT_THROW(garden->at(gone), std::out_of_range) << gone;
  }
  EXPECT_EQ(garden->at("ShopSign"), &sign);
  EXPECT_EQ(garden->size(), 1u);
  EXPECT_EQ(ObjectController::Lookup(garden, "Step36", "GameManager"), nullptr);
  std::vector<std::string> lines = engine::TakeLogLines();
  // One line in all: find, count and at report a missing name without logging, and only Lookup
  // writes to the log.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("GameManager: the scene has no Step36"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace mirumoa
