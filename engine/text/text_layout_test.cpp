#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/kinsoku.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) lines.push_back(line.utf8);
  return lines;
}

std::string Joined(const TextLayout& layout) {
  std::string joined;
  for (const TextLine& line : layout.lines) joined += line.utf8;
  return joined;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // Stops the test before its body when no font was found. The members are initialised earlier,
  // when em_ would simply measure 0.
  void SetUp() override { ASSERT_TRUE(FontLibrary::Default().Ok()); }

  TextStyle style_{.size = 20};
  // The primary face draws every full-width character one em wide.
  int em_ = FontLibrary::Default().MeasureWidth(U"あ", 20);
};

struct KinsokuCase {
  const char* text;
  int widthInEms;
  std::vector<std::string> lines;
};

TEST_F(TextLayoutTest, KinsokuMovesTheBreakBack) {
  const KinsokuCase cases[] = {
      {"あいうえお。かきく", 5, {"あいうえ", "お。かきく"}},
      {"あいうえお、かきく", 5, {"あいうえ", "お、かきく"}},
      {"あいうえお」かき", 5, {"あいうえ", "お」かき"}},
      {"あいうえきょう", 5, {"あいうえ", "きょう"}},
      {"あいうえカップ", 5, {"あいうえ", "カップ"}},
      {"あいうえコーヒー", 5, {"あいうえ", "コーヒー"}},
      {"あいうえ「おか」", 5, {"あいうえ", "「おか」"}},
      {"あいうえ『お』", 5, {"あいうえ", "『お』"}},
      {"あいうえお…かき", 5, {"あいうえ", "お…かき"}},
  };
  for (const KinsokuCase& c : cases) {
    const TextLayout layout = LayoutText(c.text, style_, 1, c.widthInEms * em_);
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
  }
}

TEST_F(TextLayoutTest, NoLineStartsOrEndsAgainstTheRulesAtAnyWidth) {
  const std::string text =
      "「ミルモア」へようこそ！きょうは、ちいさなおにわで（よるの）おはなを"
      "そだてましょう。ねこがぼうけんにでかけます……ちょっとまってね。";
  for (int ems = 3; ems <= 12; ++ems) {
    const TextLayout layout = LayoutText(text, style_, 1, ems * em_);
    // The text has no spaces to trim at breaks, so the joined lines must equal it.
    EXPECT_EQ(Joined(layout), text) << ems;
    for (const TextLine& line : layout.lines) {
      const std::u32string chars = DecodeUtf8(line.utf8).codePoints;
      ASSERT_FALSE(chars.empty());
      EXPECT_FALSE(MayNotStartLine(chars.front())) << ems << ": " << line.utf8;
      EXPECT_FALSE(MayNotEndLine(chars.back())) << ems << ": " << line.utf8;
      EXPECT_LE(line.width, ems * em_) << line.utf8;
    }
  }
}

// A paragraph's lines come out of similar length, and its last line is never one or two
// characters long where a break the rules allow can give it more.
TEST_F(TextLayoutTest, LinesAreBalancedAndTheLastIsNeverAnOrphan) {
  const KinsokuCase cases[] = {
      // One character over: the two lines share the text instead of leaving it alone.
      {"あいうえおかきくけこさ", 10, {"あいうえおか", "きくけこさ"}},
      // A full stop may not start a line, so it takes its word with it; still three characters.
      {"たねをまくとはながさきます。", 12, {"たねをまくとは", "ながさきます。"}},
      // Each paragraph on its own: the short one stays whole, the long one is balanced.
      {"あいう\nかきくけこさしすせそた", 10, {"あいう", "かきくけこさ", "しすせそた"}},
      // Three lines stay three, evened out.
      {"あいうえおかきくけこさしすせそたちつてと",
       8,
       {"あいうえおかき", "くけこさしすせ", "そたちつてと"}},
      // Brackets travel with what they hold.
      {"あいうえおかきくけ「こ」", 9, {"あいうえおか", "きくけ「こ」"}},
  };
  for (const KinsokuCase& c : cases) {
    const TextLayout layout = LayoutText(c.text, style_, 1, c.widthInEms * em_);
    EXPECT_EQ(Lines(layout), c.lines) << c.text;
  }
  // A last line of two characters takes a word from the line above when balancing cannot help.
  const TextLayout latin = LayoutText("Tap the seed ok", style_, 1,
                                      FontLibrary::Default().MeasureWidth(U"Tap the seed", 20));
  EXPECT_EQ(Lines(latin), (std::vector<std::string>{"Tap the", "seed ok"}));
}

TEST_F(TextLayoutTest, HardBreaksAlwaysBreakAndKeepEmptyLines) {
  // A final line break leaves an empty last line, and the "\r" goes with its "\n". Width 0 means
  // no limit.
  EXPECT_EQ(Lines(LayoutText("あい\nう\n\nえ\r\nお\n", style_, 1, 0)),
            (std::vector<std::string>{"あい", "う", "", "え", "お", ""}));
  TextStyle noWrap = style_;
  noWrap.wrap = false;
  // Without wrapping the width of two ems is ignored and only "\n" breaks.
  EXPECT_EQ(Lines(LayoutText("あいうえおかきくけこ\nさ", noWrap, 1, 2 * em_)),
            (std::vector<std::string>{"あいうえおかきくけこ", "さ"}));
  // Empty text has no lines at all, not one empty line.
  EXPECT_TRUE(LayoutText("", style_, 1, 100).lines.empty());
}

TEST_F(TextLayoutTest, LatinBreaksBetweenWordsAndDropsTheSpaceAtTheBreak) {
  // Exactly as wide as the first line without its trailing space, so that line fits only if the
  // space is trimmed before measuring.
  const int width = FontLibrary::Default().MeasureWidth(U"Tap the", 20);
  EXPECT_EQ(Lines(LayoutText("Tap the seed, then water it.", style_, 1, width)),
            (std::vector<std::string>{"Tap the", "seed,", "then", "water", "it."}));
}

TEST_F(TextLayoutTest, RunWiderThanTheBoxIsCutBetweenCharactersWithoutLoss) {
  const std::string word = "abcdefghijklmnopqrstuvwxyz0123456789";
  // At width 1 not even one character fits, yet each line must take one or the layout would never
  // advance.
  for (int width : {1, 25, 97}) {
    const TextLayout layout = LayoutText(word, style_, 1, width);
    EXPECT_EQ(Joined(layout), word) << width;
    EXPECT_GT(layout.lines.size(), 1u);
    for (const TextLine& line : layout.lines) {
      // A box narrower than one character still gets one character per line.
      if (DecodeUtf8(line.utf8).codePoints.size() > 1) {
        EXPECT_LE(line.width, width);
      }
    }
  }
  // A cut inside a run of URL-like text still avoids starting a line with a full stop.
  const TextLayout layout =
      LayoutText("aaaa.bbbb", style_, 1, FontLibrary::Default().MeasureWidth(U"aaaa.", 20) - 1);
  // The box is one pixel too narrow for "aaaa.". Cutting after four letters would put the full
  // stop at the start of a line, so the cut moves back to three.
  EXPECT_EQ(Lines(layout)[0], "aaa");
}

TEST_F(TextLayoutTest, SizesFollowPixelScaleLineSpacingAndOutline) {
  const TextLayout base = LayoutText("あい\nう", style_, 1, 0);
  EXPECT_EQ(base.width, 2 * em_);
  // Two lines are one font height plus one line advance, not two heights.
  EXPECT_EQ(base.height, base.metrics.height + base.metrics.lineSkip);

  const TextLayout doubled = LayoutText("あい\nう", style_, 2, 0);
  EXPECT_EQ(doubled.pixelSize, 40);
  // Widths are whole pixels at each size, so doubling the size may not double them exactly.
  EXPECT_NEAR(doubled.width, 2 * base.width, 2);

  TextStyle spaced = style_;
  spaced.lineSpacing = 1.5f;
  spaced.outlineWidth = 2;
  const TextLayout wide = LayoutText("あい\nう", spaced, 1, 0);
  EXPECT_EQ(wide.inset, 2);
  // The inset of 2 is added on both sides, hence 4.
  EXPECT_EQ(wide.width, base.width + 4);
  // 30 is the line advance, a line skip of 20 times 1.5; 4 is the inset above and below.
  EXPECT_EQ(wide.height, base.metrics.height + 30 + 4);
}

TEST_F(TextLayoutTest, BrokenInputIsLaidOutNotRejected) {
  const TextLayout layout = LayoutText("あ\xFF\xC0い\tう\x01", style_, 1, 0);
  ASSERT_EQ(layout.lines.size(), 1u);
  // Each invalid byte becomes its own U+FFFD, the tab becomes a space and the control character is
  // dropped.
  EXPECT_EQ(layout.lines[0].utf8, "あ\uFFFD\uFFFDい う");
}

}  // namespace
}  // namespace engine
