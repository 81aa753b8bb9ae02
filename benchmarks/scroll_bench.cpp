#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/button.h"
#include "engine/input/input_system.h"
#include "engine/input/scroll_view.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/grid_layout.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

// The longest list of the game: 74 plant cells, three to a row, each a picture and a label.
struct PlantList {
  static constexpr int kCells = 74;
  World world;
  InputSystem input{world};
  GameObject* content = nullptr;

  PlantList() {
    Screen::SetSize({720, 1280});
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& scroll = world.CreateObject("Scroll", &canvas);
    scroll.transform().SetSizeDelta({680, 1000});
    scroll.AddComponent<Image>();
    scroll.AddComponent<RectMask>();
    content = &world.CreateObject("Content", &scroll);
    content->transform().SetAnchors({0, 1}, {1, 1});
    content->transform().SetPivot({0.5f, 1});
    content->transform().SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<GridLayout>();
    grid->SetCellSize({200, 240});
    grid->SetSpacing({16, 16});
    grid->SetColumns(3);
    grid->SetFitHeight(true);
    AddCells();
    scroll.AddComponent<ScrollView>();
    world.Tick(1 / 60.0);
  }
  void AddCells() {
    for (int i = 1; i <= kCells; ++i) {
      GameObject& cell = world.CreateObject("Plant" + std::to_string(i), content);
      cell.AddComponent<Image>();
      cell.AddComponent<Button>();
      world.CreateObject("Name", &cell).AddComponent<Label>()->SetText("植物");
    }
  }
};

// A frame while a finger drags the list: the move event, then the world's frame.
void BM_ScrollDragFrame(benchmark::State& state) {
  PlantList list;
  list.input.PointerDown(1, {360, 900});
  float y = 900;
  for (auto _ : state) {
    y = y > 400 ? y - 4 : 900;
    list.input.PointerMove(1, {360, y});
    list.world.Tick(1 / 60.0);
  }
}
BENCHMARK(BM_ScrollDragFrame);

// Laying out a list rebuilt from scratch, as the shop does after a purchase.
void BM_GridRebuild(benchmark::State& state) {
  PlantList list;
  auto* grid = list.content->GetComponent<GridLayout>();
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& cell : list.content->Children()) cell->Destroy();
    list.world.Tick(1 / 60.0);
    list.AddCells();
    state.ResumeTiming();
    grid->Refresh();
  }
}
BENCHMARK(BM_GridRebuild);

}  // namespace
