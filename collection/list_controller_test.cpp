/*
 * Writes small prefab and scene files, builds them with the real loader, and checks both the
 * finished list and the error for a wrong content path.
 */
#include "collection/list_controller.h"

#include "collection/collection_components.h"
#include "ui/framework_test_support.h"

namespace mirumoa {
namespace {

class ListControllerTest : public testing::FrameworkTest {};

TEST_F(ListControllerTest, FillsItsContentWithThirtyNumberedCopiesOfItsButton) {
  // The scene file names its component by type, so the types are registered before the build.
  RegisterCollectionComponents();
  Write("Prefabs/Number.json", R"({"object": {"name": "Number", "children": [
    {"name": "Label", "components": [{"type": "Text", "text": "0"}]}]}})");
  Write("Scenes/Numbers.json", R"({"objects": [{"name": "List", "components": [
    {"type": "ListController", "content": "Content", "button": "Prefabs/Number"}],
    "children": [{"name": "Content"}]}]})");
  ASSERT_EQ(engine::Loader::BuildScene(world_, "Numbers"), std::nullopt);
  // The copies are made in Start, which has run after one frame.
  Frames(1);
  const auto& copies = world_.Find("Content")->Children();
  ASSERT_EQ(copies.size(), size_t(ListController::kCount));
  // The two ends are enough to show the numbering: index 0 reads "1" and index 29 reads "30".
  for (size_t i : {0u, 29u})
    EXPECT_EQ(copies[i]->Find("Label")->GetComponent<engine::Label>()->Text(),
              std::to_string(i + 1));

  // The template is a good one, so the content path is the only thing to complain about.
  Write("Scenes/Bad.json", R"({"objects": [{"name": "List", "components": [
    {"type": "ListController", "content": "Rows", "button": "Prefabs/Number"}]}]})");
  std::optional<std::string> error = engine::Loader::BuildScene(world_, "Bad");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("no content object \"Rows\""), std::string::npos) << *error;
}

}  // namespace
}  // namespace mirumoa
