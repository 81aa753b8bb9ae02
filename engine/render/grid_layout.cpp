/*
 * Places the shown children of an object in rows of equal cells, left to right and top to bottom.
 * The setters and Configure store values and call MarkDirty; LayOut does the placing. It asks
 * ColumnCount for the columns, measures the block of cells, resizes its own rectangle if a fit is
 * set, and then gives each child its anchors, size and position. Signature hashes inputs that can
 * change without a setter: the shown children and the rectangle's size.
 */
#include "engine/render/grid_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"

namespace engine {
namespace {

// Configure casts a name's index in this list to Alignment, so the order must follow the enum's
// values.
constexpr std::array<const char*, 9> kAlignmentNames = {"upperLeft",  "upperCenter",  "upperRight",
                                                        "middleLeft", "middleCenter", "middleRight",
                                                        "lowerLeft",  "lowerCenter",  "lowerRight"};

// Share of the free space left of and above the block of cells.
Vec2 AlignmentShare(GridLayout::Alignment alignment) {
  // Values run row by row: for 5, 5 % 3 = 2 gives a share of 1 across and 5 / 3 = 1 gives 0.5
  // down.
  int i = static_cast<int>(alignment);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

std::vector<GameObject*> ShownChildren(const GameObject& o) {
  std::vector<GameObject*> shown;
  for (auto& child : o.Children())
    if (child->ActiveSelf() && !child->IsDestroyed()) shown.push_back(child.get());
  return shown;
}

Vec2 NonNegative(Vec2 v, const char* key) {
  if (v.x < 0 || v.y < 0) throw DataError(std::string("property '") + key + "' cannot be negative");
  return v;
}

}  // namespace

void GridLayout::SetCellSize(Vec2 size) {
  cellSize_ = size;
  MarkDirty();
}
void GridLayout::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  MarkDirty();
}
void GridLayout::SetPadding(const Padding& padding) {
  padding_ = padding;
  MarkDirty();
}
void GridLayout::SetColumns(int columns) {
  columns_ = std::max(0, columns);
  MarkDirty();
}
void GridLayout::SetChildAlignment(Alignment alignment) {
  alignment_ = alignment;
  MarkDirty();
}
void GridLayout::SetFitHeight(bool fit) {
  fitHeight_ = fit;
  MarkDirty();
}
void GridLayout::SetFitWidth(bool fit) {
  fitWidth_ = fit;
  MarkDirty();
}
void GridLayout::SetScaleCells(bool scale) {
  scaleCells_ = scale;
  // The size at this moment becomes the base for scaling, so later SetCellSize calls scale the
  // children instead of resizing them.
  ownCellSize_ = cellSize_;
  MarkDirty();
}

int GridLayout::ColumnCount() const {
  if (columns_ > 0) return columns_;
  float step = cellSize_.x + spacing_.x;
  if (step <= 0) return 1;
  // Cells 100 wide with spacing 10 in a width of 320 give 330.001 / 110, so 3 columns; without the
  // added spacing it would be 2.
  float width = transform().Size().x - padding_.left - padding_.right;
  // The last column needs no spacing after it; the slack absorbs rounding of exact fits.
  return std::max(1, static_cast<int>(std::floor((width + spacing_.x + 1e-3f) / step)));
}

uint64_t GridLayout::Signature() const {
  uint64_t hash = kSignatureSeed;
  // Uses the same test as ShownChildren, so the hash covers the very children LayOut places.
  for (auto& child : gameObject().Children())
    if (child->ActiveSelf() && !child->IsDestroyed()) Mix(hash, child->Id());
  Vec2 size = transform().Size();
  Mix(hash, std::bit_cast<uint32_t>(size.x));
  Mix(hash, std::bit_cast<uint32_t>(size.y));
  return hash;
}

void GridLayout::LayOut() {
  std::vector<GameObject*> cells = ShownChildren(gameObject());
  const int count = static_cast<int>(cells.size());
  const int columns = ColumnCount();
  const int usedColumns = std::min(count, columns);
  // Rounds up: 7 cells in 3 columns make 3 rows, and no cells make none. ColumnCount returns at
  // least 1, so the division is defined.
  const int rows = (count + columns - 1) / columns;
  Vec2 block{usedColumns * cellSize_.x + std::max(0, usedColumns - 1) * spacing_.x,
             rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y};

  Transform& own = transform();
  Vec2 size = own.Size();
  // Only the size delta is ours: stretched anchors keep their share of the parent.
  if (fitWidth_) {
    float width = padding_.left + padding_.right + block.x;
    own.SetSizeDelta({own.SizeDelta().x + width - size.x, own.SizeDelta().y});
    size.x = width;
  }
  if (fitHeight_) {
    float height = padding_.top + padding_.bottom + block.y;
    own.SetSizeDelta({own.SizeDelta().x, own.SizeDelta().y + height - size.y});
    size.y = height;
  }
  Vec2 share = AlignmentShare(alignment_);
  // After a fit the free space is zero, so the alignment has no effect along that axis.
  float startX = padding_.left + (size.x - padding_.left - padding_.right - block.x) * share.x;
  float startY = padding_.top + (size.y - padding_.top - padding_.bottom - block.y) * share.y;

  for (int i = 0; i < count; ++i) {
    Transform& t = cells[i]->transform();
    float left = startX + (i % columns) * (cellSize_.x + spacing_.x);
    float top = startY + (i / columns) * (cellSize_.y + spacing_.y);
    Vec2 pivot = t.Pivot();
    t.SetAnchors({0, 1}, {0, 1});
    if (scaleCells_) {
      t.SetSizeDelta(ownCellSize_);
      // An own size of 100 and a cell size of 150 give a scale of 1.5; an own size of zero keeps 1
      // instead of dividing by it.
      t.SetLocalScale({ownCellSize_.x > 0 ? cellSize_.x / ownCellSize_.x : 1,
                       ownCellSize_.y > 0 ? cellSize_.y / ownCellSize_.y : 1, 1});
    } else {
      t.SetSizeDelta(cellSize_);
    }
    // Offsets are measured from the top left anchor with y pointing up, hence the minus. A 100 by
    // 100 cell at left 110 and top 0 with a centred pivot lands at (160, -50).
    t.SetAnchoredPosition({left + pivot.x * cellSize_.x, -(top + (1 - pivot.y) * cellSize_.y)});
  }
}

void GridLayout::Configure(Properties& p) {
  if (auto v = p.Vector2("cellSize")) cellSize_ = NonNegative(*v, "cellSize");
  spacing_ = p.Vector2("spacing").value_or(spacing_);
  if (auto raw = p.Field("padding")) {
    std::vector<float> n = raw->Numbers<float>(4, "[left, right, top, bottom]");
    padding_ = {n[0], n[1], n[2], n[3]};
  }
  if (auto columns = p.Int("columns")) {
    if (*columns < 0) throw DataError("property 'columns' should be 0 (as many as fit) or more");
    columns_ = *columns;
  }
  fitHeight_ = p.Bool("fitHeight").value_or(fitHeight_);
  fitWidth_ = p.Bool("fitWidth").value_or(fitWidth_);
  // With 0 columns the count comes from the width, while a fitted width comes from the count, so
  // neither could be settled first.
  if (fitWidth_ && columns_ == 0)
    throw DataError("property 'fitWidth' needs a fixed number of 'columns'");
  // Must follow the reading of cellSize, which SetScaleCells captures as the base size.
  if (p.Bool("scaleCells").value_or(false)) SetScaleCells(true);
  if (auto name = p.String("childAlignment")) {
    auto it = std::find(kAlignmentNames.begin(), kAlignmentNames.end(), *name);
    if (it == kAlignmentNames.end())
      throw DataError(
          "property 'childAlignment' should be upperLeft, upperCenter, ..., "
          "lowerRight, not \"" +
          *name + "\"");
    alignment_ = static_cast<Alignment>(it - kAlignmentNames.begin());
  }
  MarkDirty();
}

}  // namespace engine
