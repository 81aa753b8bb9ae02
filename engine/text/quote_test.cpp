/*
 * Compares Quote and OneLine with exact expected strings for escapes, invalid bytes and cuts. The
 * length cases sit right at the limits, where the quotes, the ellipsis and two-character escapes
 * must all be counted.
 */
#include "engine/text/quote.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

size_t Characters(const std::string& text) {
  return DecodeUtf8(text).codePoints.size();
}

TEST(Quote, EscapesWhatCouldBreakALineAndCutsLongInput) {
  // The explicit length keeps the NUL and the b after it; a plain literal would end at the NUL.
  const std::string nul("a\0b", 3);
  const std::string mega(1 << 20, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"ButtonStart", R"("ButtonStart")"},
      {"a\r\nb\t\"c\"\\", R"("a\r\nb\t\"c\"\\")"},
      {nul, R"("a\u0000b")"},
      {"\x7f\u2028", R"("\u007f\u2028")"},
      {"bad \xff\xc3 bytes", "\"bad \uFFFD\uFFFD bytes\""},
      {"ミルモア", "\"ミルモア\""},
      {mega, "\"" + std::string(197, 'x') + "\"…"},
      // An escape is never split by the cut.
      {std::string(150, '\n'), "\"" +
                                   [] {
                                     std::string s;
                                     // 98 escapes take 196 of the 198 characters between the
                                     // quotes. A 99th would fill all 198 and leave no room for the
                                     // ellipsis.
                                     for (int i = 0; i < 98; ++i) s += "\\n";
                                     return s;
                                   }() +
                                   "\"…"},
  };
  for (const auto& [input, expected] : cases) {
    const std::string quoted = Quote(input);
    EXPECT_EQ(quoted, expected) << input.substr(0, 40);
    EXPECT_LE(Characters(quoted), kQuoteLimit);
  }
  // At the limit exactly nothing is cut; one more character is.
  EXPECT_EQ(Characters(Quote(std::string(198, 'y'))), 200u);
  // 197 letters, two quotes and the ellipsis make exactly 200.
  EXPECT_EQ(Quote(std::string(199, 'y')), "\"" + std::string(197, 'y') + "\"…");
  std::string many, kept;
  for (int i = 0; i < 300; ++i) many += "あ";
  for (int i = 0; i < 197; ++i) kept += "あ";
  EXPECT_EQ(Quote(many), "\"" + kept + "\"…") << "characters are counted, not bytes";
}

TEST(Quote, OneLineKeepsQuotesButNotLineBreaks) {
  // Quotes and backslashes pass unchanged here, unlike in Quote.
  EXPECT_EQ(OneLine(R"(cannot write "a\b": no)", 100), R"(cannot write "a\b": no)");
  EXPECT_EQ(OneLine("two\nlines\r", 100), "two\\nlines\\r");
  // The ellipsis counts towards the limit: nine letters and it make ten.
  EXPECT_EQ(OneLine(std::string(50, 'z'), 10), std::string(9, 'z') + "…");
}

}  // namespace
}  // namespace engine
