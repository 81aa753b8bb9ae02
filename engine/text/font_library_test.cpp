/*
 * Checks which face of the font chain each code point is drawn with, what is reported for
 * characters no face holds, and how fonts and widths depend on the pixel size. Most tests share
 * FontLibrary::Default(), and the face numbers they expect rest on the chain order that the first
 * test pins down. Libraries built inside a test leave out the Latin family or name an unknown one,
 * to show the plain chain and the error state.
 */
#include "engine/text/font_library.h"

#include <gtest/gtest.h>
#include "tests/support/logged_errors.h"

namespace engine {
namespace {

TEST(FontLibraryTest, DefaultChainFindsAllFourFamilies) {
  const FontLibrary& fonts = FontLibrary::Default();
  ASSERT_TRUE(fonts.Ok()) << fonts.Error();
  // A fatal check, because the lines below index up to face 3 and would read past the end of a
  // shorter list.
  ASSERT_EQ(fonts.Faces().size(), 4u);
  EXPECT_EQ(fonts.Faces()[0].family, "MotoyaLMaru");
  EXPECT_EQ(fonts.Faces()[1].family, "Noto Sans CJK JP");
  EXPECT_EQ(fonts.Faces()[2].family, "DejaVu Sans");
  EXPECT_EQ(fonts.Faces()[3].family, FontLibrary::DefaultLatinFamily());
}

TEST(FontLibraryTest, CoversGameCharactersButNotPrivateUse) {
  const FontLibrary& fonts = FontLibrary::Default();
  for (char32_t c : std::u32string(U"あアン漢字花咲夜庭ミルAz09!?。、「」！？：（）～ー・…♪★")) {
    EXPECT_TRUE(fonts.Covers(c)) << "U+" << std::hex << static_cast<unsigned>(c);
  }
  for (char32_t c : {char32_t{0xE000}, char32_t{0xF8FF}, char32_t{0x10FFFD}}) {
    EXPECT_FALSE(fonts.Covers(c)) << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

TEST(FontLibraryTest, EachCodePointGoesToTheFirstFaceWithItsGlyph) {
  const FontLibrary& fonts = FontLibrary::Default();
  EXPECT_EQ(fonts.FaceFor(U'あ'), 0u);
  EXPECT_EQ(fonts.FaceFor(U'€'), 1u);       // not in the rounded face
  EXPECT_EQ(fonts.FaceFor(U'\u2654'), 2u);  // chess king: only the Latin face
  EXPECT_EQ(fonts.FaceFor(U'\uE000'), std::nullopt);
  // FaceFor reports that no face has the glyph, while DrawingFace falls back to face 0 so that
  // there is still a face to draw with.
  EXPECT_EQ(fonts.DrawingFace(U'\uE000'), 0u);

  // Neighbours differ in face, so each character is its own run: faces 0, 1, 0, 2 over [0,1),
  // [1,2), [2,3) and [3,4), with the end exclusive.
  const std::u32string text = U"花€花\u2654";
  const std::vector<FontRun> runs = fonts.SplitRuns(text);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[1].face, 1u);
  EXPECT_EQ(runs[1].begin, 1u);
  EXPECT_EQ(runs[1].end, 2u);
  EXPECT_EQ(runs[3].face, 2u);
}

TEST(FontLibraryTest, LatinLettersGoToTheLatinFaceAndEverythingElseKeepsTheChain) {
  const FontLibrary& fonts = FontLibrary::Default();
  // The Latin face comes last, so letters reach it by an exception to the first-face rule. Digits,
  // punctuation and the full-width Ａ do not count as letters here.
  const std::size_t latin = fonts.Faces().size() - 1;
  for (char32_t c : std::u32string(U"OKNEWoné")) EXPECT_EQ(fonts.FaceFor(c), latin);
  for (char32_t c : std::u32string(U"09.,/!あＡ×")) EXPECT_EQ(fonts.FaceFor(c), 0u);
  // The rounded face keeps the line grid: a line of letters is as tall as a line of kana.
  const FontLibrary rounded(FontLibrary::DefaultFamilies());
  EXPECT_EQ(fonts.Metrics(30).lineSkip, rounded.Metrics(30).lineSkip);
  EXPECT_NE(fonts.MeasureWidth(U"ON/OFF", 30), rounded.MeasureWidth(U"ON/OFF", 30));
  // Without the Latin family the chain draws letters as before.
  const FontLibrary missing(FontLibrary::DefaultFamilies(), "No Such Family 123");
  EXPECT_EQ(missing.Faces().size(), 3u);
  EXPECT_EQ(missing.FaceFor(U'O'), 0u);
}

TEST(FontLibraryTest, MissingGlyphsListsEachUndrawableCodePointOnce) {
  const FontLibrary& fonts = FontLibrary::Default();
  EXPECT_EQ(fonts.MissingGlyphs("花が咲いた。\nありがとう！"), U"");
  // The result keeps the order of first appearance, so U+E001 comes before U+E000 and its second
  // occurrence is left out.
  EXPECT_EQ(fonts.MissingGlyphs("a\uE001b\uE000c\uE001"), U"\uE001\uE000");
  EXPECT_EQ(fonts.MissingGlyphs("ok\xE3\x81"), U"\uFFFD");  // cut-off sequence
}

TEST(FontLibraryTest, UnknownFamiliesGiveAClearErrorNotACrash) {
  ExpectLoggedError("no font found (looked for: No Such Family 123)");
  const FontLibrary fonts({"No Such Family 123"});
  EXPECT_FALSE(fonts.Ok());
  EXPECT_NE(fonts.Error().find("No Such Family 123"), std::string::npos);
  EXPECT_FALSE(fonts.Covers(U'あ'));
  EXPECT_EQ(fonts.MissingGlyphs("あ"), U"あ");
  EXPECT_EQ(fonts.MeasureWidth(U"あ", 20), 0);
  EXPECT_EQ(fonts.Font(0, 20), nullptr);
}

TEST(FontLibraryTest, FontsAreOpenedOncePerPixelSize) {
  const FontLibrary& fonts = FontLibrary::Default();
  TTF_Font* small = fonts.Font(0, 20);
  ASSERT_NE(small, nullptr);
  // Equal pointers show that the same face and size share one open font; another size gets its
  // own.
  EXPECT_EQ(fonts.Font(0, 20), small);
  EXPECT_NE(fonts.Font(0, 40), small);
  EXPECT_GT(fonts.MeasureWidth(U"あいう", 40), fonts.MeasureWidth(U"あいう", 20));
}

}  // namespace
}  // namespace engine
