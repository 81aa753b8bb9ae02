// The browser build's stand-in for the line-breaking library must break the game's texts where
// the library does, or a label would wrap differently in a browser than on a desktop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"
#include "engine/web/web_line_breaks.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsJapanese(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
}

void CollectStrings(const nlohmann::json& value, std::set<std::string>& texts) {
  if (value.is_string()) {
    if (IsJapanese(value.get<std::string>())) texts.insert(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const auto& item : value) CollectStrings(item, texts);
  }
}

// The texts of the scenes and templates, and the string literals of the game's code (the
// content tables, the screens' messages): every paragraph a label can be given. Only those with
// Japanese in them: the rest are names, paths and log lines, which no label shows.
std::set<std::string> GameTexts() {
  std::set<std::string> texts;
  const fs::path root = MIRUMOA_SOURCE_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(root / "assets")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    CollectStrings(nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false), texts);
  }
  for (const char* folder :
       {"content", "core", "garden", "ui", "screens", "services", "popups", "shop", "collection"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream code;
      code << in.rdbuf();
      const std::string text = code.str();
      // "…" literals; a \\n inside one is the line break it stands for.
      for (std::size_t start = text.find('"'); start != std::string::npos;) {
        std::string literal;
        std::size_t i = start + 1;
        for (; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i) {
          if (text[i] == '\\' && i + 1 < text.size()) {
            literal += text[i + 1] == 'n' ? '\n' : text[i + 1];
            ++i;
          } else {
            literal += text[i];
          }
        }
        if (IsJapanese(literal)) texts.insert(literal);
        start = i < text.size() ? text.find('"', i + 1) : std::string::npos;
      }
    }
  }
  return texts;
}

// The text with its breaks written in, "|" where a line may break and "¶" where it must, so that
// a difference reads as text.
std::string Marked(const std::u32string& paragraph, const std::vector<BreakAfter>& breaks) {
  std::string out;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    AppendUtf8(paragraph[i], out);
    if (breaks[i] == BreakAfter::kAllowed) out += "|";
    if (breaks[i] == BreakAfter::kMandatory) out += "¶";
  }
  return out;
}

void ExpectLibraryBreaks(const std::u32string& paragraph) {
  EXPECT_EQ(Marked(paragraph, web::StandInBreaks(paragraph)),
            Marked(paragraph, FindBreaks(paragraph)));
}

TEST(WebLineBreaksTest, BreaksTheGamesTextsWhereTheLibraryDoes) {
  const std::set<std::string> texts = GameTexts();
  ASSERT_GT(texts.size(), 100u) << "the game's texts were not found";
  for (const std::string& text : texts) {
    const DecodedText decoded = DecodeUtf8(text);
    if (decoded.hadInvalidBytes) continue;
    ExpectLibraryBreaks(decoded.codePoints);
  }
}

TEST(WebLineBreaksTest, BreaksMixedScriptsAsTheLibraryDoes) {
  const char* cases[] = {
      "",
      "a",
      "ねこ",
      "ABC ねこ",
      "ねこ ABC",
      "「ねこ」です。",
      "2つの種",
      "x1.5ばい",
      "ひらがな\nつぎの行",
      "line one\r\nline two",
      "ミルモア！ Mirumoa?",
      "（もうすぐ）",
      "ー〜…",
      "ゃゅょっ",
      "ゲーム  です",
      "100コイン",
      "https://example.com/ねこ",
  };
  for (const char* text : cases) {
    ExpectLibraryBreaks(DecodeUtf8(text).codePoints);
  }
}

}  // namespace
}  // namespace engine
