/*
 * Builds a grid in a small world, adds children and checks the anchors, sizes and positions they
 * end up with. The tests share a fixture whose grid is 700 wide with three columns, and some
 * change its settings first. Adding a cell places nothing by itself, so a test then calls Refresh
 * or ticks the world, which reaches the same layout through the component's Update. Expected
 * positions are cell centres measured from the grid's top-left corner with y up, which makes them
 * negative downwards.
 */
#include "engine/render/grid_layout.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class GridLayoutTest : public ::testing::Test {
 protected:
  // Padding is left, right, top, bottom, so 680 units of width remain inside it. Three columns
  // take 3 * 200 + 2 * 16 = 632 of them, which leaves 48 spare for the alignment to share out.
  void SetUp() override {
    grid_ = &world_.CreateObject("Grid");
    grid_->transform().SetSizeDelta({700, 100});
    layout_ = grid_->AddComponent<GridLayout>();
    layout_->SetCellSize({200, 240});
    layout_->SetSpacing({16, 16});
    layout_->SetPadding({10, 10, 20, 30});
    layout_->SetColumns(3);
    layout_->SetFitHeight(true);
  }
  GameObject& AddCell() {
    return world_.CreateObject("Cell" + std::to_string(grid_->Children().size()), grid_);
  }
  Vec2 Position(size_t child) const {
    return grid_->Children()[child]->transform().AnchoredPosition();
  }
  World world_;
  GameObject* grid_ = nullptr;
  GridLayout* layout_ = nullptr;
};

TEST_F(GridLayoutTest, FillsRowsFromTheTopLeftAndFitsItsHeight) {
  struct Case {
    int cells;
    float height;  // padding 50 plus the rows
    size_t probe;
    Vec2 position;  // of the probed cell's centre from the grid's top-left corner
  };
  // Four cells need two rows: 20 + 240 + 16 + 240 + 30 = 546. The fourth starts the second row,
  // with its centre at x 10 + 100 and y -(20 + 240 + 16 + 120) = -396.
  const Case cases[] = {
      {0, 50, 0, {}},           {1, 290, 0, {110, -140}}, {3, 290, 2, {542, -140}},
      {4, 546, 3, {110, -396}}, {7, 802, 4, {326, -396}},
  };
  // Cells are only ever added to the same grid, so the cases must stay in rising order of count.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    while (grid_->Children().size() < size_t(c.cells)) AddCell();
    layout_->Refresh();
    EXPECT_FLOAT_EQ(grid_->transform().Size().y, c.height);
    if (c.cells == 0) continue;
    const Transform& t = grid_->Children()[c.probe]->transform();
    EXPECT_EQ(t.AnchorMin(), (Vec2{0, 1}));
    EXPECT_EQ(t.AnchorMax(), (Vec2{0, 1}));
    EXPECT_EQ(t.Size(), (Vec2{200, 240}));
    EXPECT_EQ(Position(c.probe), c.position);
  }
}

TEST_F(GridLayoutTest, HiddenAndDestroyedChildrenLeaveNoGapOnTheNextFrame) {
  for (int i = 0; i < 5; ++i) AddCell();
  world_.Tick(1 / 60.0);
  GameObject* second = grid_->Children()[1].get();
  second->SetActive(false);
  grid_->Children()[0]->Destroy();
  world_.Tick(1 / 60.0);  // the destruction lands at the end of this frame
  world_.Tick(1 / 60.0);
  // The hidden cell still counts as a child and now has index 0. The three shown ones are at 1 to
  // 3 and fill a single row.
  ASSERT_EQ(grid_->Children().size(), 4u);
  EXPECT_EQ(Position(1), (Vec2{110, -140})) << "the third cell moves to the front";
  EXPECT_EQ(Position(3), (Vec2{542, -140}));
  EXPECT_FLOAT_EQ(grid_->transform().Size().y, 290);
  // Shown again, it takes the first place in stored order, and four cells need a second row.
  second->SetActive(true);
  world_.Tick(1 / 60.0);
  EXPECT_EQ(Position(0), (Vec2{110, -140}));
  EXPECT_FLOAT_EQ(grid_->transform().Size().y, 546);
}

TEST_F(GridLayoutTest, CellsMadeLateInTheFrameArePlacedBeforeItIsDrawn) {
  AddCell();
  // The second cell is made after the grid's own Update in this tick, so it depends on the layout
  // pass to reach x 10 + 216 + 100 = 326.
  world_.AddLateSystem([this](double, double) {
    if (grid_->Children().size() < 2) AddCell();
  });
  InstallLayoutPass(world_);
  world_.Tick(1 / 60.0);
  EXPECT_EQ(Position(1), (Vec2{326, -140}));
}

TEST_F(GridLayoutTest, FlexibleColumnsCountWhatFitsTheWidth) {
  layout_->SetColumns(0);
  layout_->SetPadding({});
  // 216 units per column, the last one without its spacing.
  const std::pair<float, int> cases[] = {{632, 3}, {631, 2}, {100, 1}, {1064, 5}};
  // Three columns need 3 * 216 - 16 = 632, so 631 fits only two. A width below one cell still
  // gives one column.
  for (auto [width, columns] : cases) {
    grid_->transform().SetSizeDelta({width, 100});
    EXPECT_EQ(layout_->ColumnCount(), columns) << width;
  }
  // Two columns fit, so the third cell opens the second row at y -(240 + 16 + 120) = -376.
  grid_->transform().SetSizeDelta({631, 100});
  AddCell();
  AddCell();
  AddCell();
  world_.Tick(1 / 60.0);
  EXPECT_EQ(Position(2), (Vec2{100, -376})) << "a width change lays the cells out again";
}

TEST_F(GridLayoutTest, AlignmentCentresAShortRow) {
  // The block centred is the two cells in use, not the three columns allowed, which would start at
  // 24 instead of 132.
  layout_->SetChildAlignment(GridLayout::Alignment::kUpperCenter);
  AddCell();
  AddCell();
  layout_->Refresh();
  // Two cells and a spacing take 416 of the 680 units inside the padding.
  EXPECT_EQ(Position(0), (Vec2{10 + 132 + 100, -140}));
}

TEST_F(GridLayoutTest, ScaledCellsKeepTheirOwnSizeAndAFittedWidthFollowsTheColumns) {
  // This must come before the new cell size is set, because it records the current 200 x 240 as
  // the cells' own size.
  layout_->SetScaleCells(true);
  layout_->SetFitWidth(true);
  for (int i = 0; i < 4; ++i) AddCell();
  layout_->SetCellSize({300, 360});  // one and a half times
  layout_->Refresh();
  const Transform& t = grid_->Children()[3]->transform();
  EXPECT_EQ(t.SizeDelta(), (Vec2{200, 240})) << "a cell keeps the size it was made for";
  EXPECT_EQ(t.LocalScale(), (Vec3{1.5f, 1.5f, 1}));
  EXPECT_EQ(Position(3), (Vec2{160, -(20 + 360 + 16 + 180)})) << "on a 300 x 360 footprint";
  EXPECT_FLOAT_EQ(grid_->transform().Size().x, 10 + 3 * 300 + 2 * 16 + 10);
  EXPECT_FLOAT_EQ(grid_->transform().Size().y, 20 + 2 * 360 + 16 + 30);

  nlohmann::json flexible = {{"columns", 0}, {"fitWidth", true}};
  Properties p(flexible);
  EXPECT_THROW(layout_->Configure(p), DataError) << "a width that follows columns that follow it";
}

TEST_F(GridLayoutTest, ReadsItsDataAndRejectsBadValues) {
  nlohmann::json good = {{"cellSize", {120, 80}},   {"spacing", {4, 6}},
                         {"padding", {1, 2, 3, 4}}, {"columns", 2},
                         {"fitHeight", false},      {"childAlignment", "lowerRight"}};
  Properties p(good);
  layout_->Configure(p);
  // An empty list shows that Configure consumed each key given, so a misspelt key would not pass
  // unnoticed.
  EXPECT_TRUE(p.Unread().empty());
  EXPECT_EQ(layout_->CellSize(), (Vec2{120, 80}));
  EXPECT_EQ(layout_->GetPadding(), (GridLayout::Padding{1, 2, 3, 4}));
  EXPECT_EQ(layout_->ChildAlignment(), GridLayout::Alignment::kLowerRight);

  for (const char* bad : {R"({"padding":[1,2,3]})", R"({"columns":-1})", R"({"cellSize":[-5,5]})",
                          R"({"childAlignment":"top"})", R"({"columns":1.5})"}) {
    nlohmann::json values = nlohmann::json::parse(bad);
    Properties q(values);
    EXPECT_THROW(layout_->Configure(q), DataError) << bad;
  }
}

}  // namespace
}  // namespace engine
