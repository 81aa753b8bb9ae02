/*
 * Times three steps of showing a Japanese paragraph: laying it out to a width, drawing a finished
 * layout, and both in one call. The benchmarks share the paragraph, the box width and the base
 * style, so their figures can be set side by side.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/text_renderer.h"
#include "engine/text/utf8.h"

namespace {

// Sixty characters of the kind the game's popups show, with kana, kanji and punctuation.
const std::string kParagraph =
    "おにわへようこそ。ねこはぼうけんにでかけて、あたらしいたねをもってかえります。"
    "「ひりょう」をつかうと、はやくそだちます！";

constexpr int kBoxWidth = 600;
constexpr int kBoxHeight = 300;

engine::TextStyle ParagraphStyle() {
  engine::TextStyle style;
  style.size = 28;
  style.horizontalAlign = engine::HorizontalAlign::kCenter;
  style.verticalAlign = engine::VerticalAlign::kMiddle;
  return style;
}

void BM_TextLayout(benchmark::State& state) {
  const engine::TextStyle style = ParagraphStyle();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::LayoutText(kParagraph, style, 1, kBoxWidth));
  }
  // Counts code points rather than bytes: a kana takes three bytes in UTF-8, so the string's size
  // would give about three times as many.
  state.counters["chars"] = static_cast<double>(engine::DecodeUtf8(kParagraph).codePoints.size());
}
BENCHMARK(BM_TextLayout)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_TextRender(benchmark::State& state) {
  engine::TextStyle style = ParagraphStyle();
  // The outline width comes from the Arg values below, giving one run with 0 and one with 2.
  style.outlineWidth = static_cast<float>(state.range(0));
  // Laid out once before the loop, so only the drawing is timed.
  const engine::TextLayout layout = engine::LayoutText(kParagraph, style, 1, kBoxWidth);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::RenderText(layout, style, kBoxWidth, kBoxHeight));
  }
}
BENCHMARK(BM_TextRender)
    ->Arg(0)
    ->Arg(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_TextLayoutAndRender(benchmark::State& state) {
  const engine::TextStyle style = ParagraphStyle();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::RenderTextBox(kParagraph, style, 1, kBoxWidth, kBoxHeight));
  }
}
BENCHMARK(BM_TextLayoutAndRender)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
