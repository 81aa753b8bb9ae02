#pragma once

#include "engine/math/vec.h"
#include "engine/render/layout_group.h"

namespace engine {

// Places its shown children in rows of equal cells, filled from the top-left corner in their
// stored order: each child gets top-left anchors, the cell's size and the cell's place. It lays
// them out again whenever its shown children or its own size change (see LayoutGroup). With
// `fitHeight` its own height follows its rows, so a scroll view's content is as tall as its list;
// with `fitWidth` (and a fixed number of columns) its width follows its columns. With `scaleCells`
// each child keeps the cell size the grid was made with and is scaled to the current one, so a grid
// zoomed by changing its cell size shows its cells enlarged, texts and all, instead of laying their
// insides out again.
class GridLayout : public LayoutGroup {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
  };
  // Where the block of cells sits in the padded rectangle when it does not fill it.
  enum class Alignment {
    kUpperLeft,
    kUpperCenter,
    kUpperRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kLowerLeft,
    kLowerCenter,
    kLowerRight
  };

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  const Padding& GetPadding() const { return padding_; }
  void SetPadding(const Padding& padding);
  // A fixed number of columns, or 0 for as many as fit the width.
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  Alignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment alignment);
  bool FitHeight() const { return fitHeight_; }
  void SetFitHeight(bool fit);
  bool FitWidth() const { return fitWidth_; }
  void SetFitWidth(bool fit);
  bool ScaleCells() const { return scaleCells_; }
  // Takes the current cell size as the cells' own size.
  void SetScaleCells(bool scale);

  // The number of columns the current width and settings give.
  int ColumnCount() const;

  void Configure(Properties& properties) override;

 private:
  void LayOut() override;
  uint64_t Signature() const override;

  Vec2 cellSize_{100, 100};
  Vec2 spacing_{};
  Padding padding_;
  int columns_ = 0;
  Alignment alignment_ = Alignment::kUpperLeft;
  bool fitHeight_ = false;
  bool fitWidth_ = false;
  bool scaleCells_ = false;
  Vec2 ownCellSize_{100, 100};  // the cells' size before scaling, with scaleCells
};

}  // namespace engine
