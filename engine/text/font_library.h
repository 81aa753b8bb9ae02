#pragma once

#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One font file of the fallback chain, as fontconfig found it.
struct FontFace {
  std::string family;
  std::string file;
  int index = 0;  // face inside a collection file
};

// A stretch of text drawn with one face of the chain.
struct FontRun {
  std::size_t face = 0;
  std::size_t begin = 0;  // code point offsets into the text that was split
  std::size_t end = 0;
};

// Vertical metrics in pixels of the first face of the chain, which sets the line grid.
struct FontMetrics {
  int ascent = 0;
  int height = 0;
  int lineSkip = 0;
};

// The chain of fonts text is drawn with. Each code point is drawn by the first face that has its
// glyph, so Japanese text keeps the look of the primary face while symbols and rare characters
// still appear. Faces are opened lazily at each pixel size asked for and kept open.
class FontLibrary {
 public:
  // The game's chain: the rounded Japanese face first, then a wide-coverage Japanese face, then a
  // Latin face for whatever is left; Latin letters are drawn by a rounded proportional face, as
  // the rounded Japanese face's own are half-width letters of a monospaced design.
  static FontLibrary& Default();
  static std::vector<std::string> DefaultFamilies();
  static std::string DefaultLatinFamily();

  // Families that fontconfig cannot find are left out of the chain with a warning in the log.
  // A `latinFamily`, when found, draws the Latin letters in front of the chain; it comes last in
  // Faces() so that the first face still sets the line grid.
  explicit FontLibrary(const std::vector<std::string>& families,
                       const std::string& latinFamily = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when no face of the chain was found; Error() then says which families were looked for.
  bool Ok() const { return !faces_.empty(); }
  const std::string& Error() const { return error_; }
  const std::vector<FontFace>& Faces() const { return faces_; }

  // True when some face of the chain has a glyph for the code point.
  bool Covers(char32_t codePoint) const;
  // The code points of the text no face can draw, each once, in order of first appearance.
  // Line breaks and other control characters are not drawn and never reported; bytes that are
  // not valid UTF-8 are reported as U+FFFD.
  std::u32string MissingGlyphs(std::string_view utf8) const;

  // The first face with a glyph for the code point, or nothing when no face has one.
  std::optional<std::size_t> FaceFor(char32_t codePoint) const;
  // The face that draws the code point: FaceFor, or the first face (showing its missing-glyph
  // box) so that uncovered text stays visible rather than vanishing.
  std::size_t DrawingFace(char32_t codePoint) const;

  // The face opened at a pixel size, or nullptr when its file cannot be opened (logged once).
  TTF_Font* Font(std::size_t face, int pixelSize) const;

  std::vector<FontRun> SplitRuns(std::u32string_view text) const;
  // Width in pixels: the sum of the runs measured with their own faces.
  int MeasureWidth(std::u32string_view text, int pixelSize) const;
  FontMetrics Metrics(int pixelSize) const;

 private:
  struct OpenedFont {
    TTF_Font* font = nullptr;
    bool failed = false;
  };

  // A face's file, mapped into memory once for every size opened from it.
  struct MappedFile {
    void* data = nullptr;
    std::size_t size = 0;
  };
  const MappedFile* Map(const std::string& file) const;

  bool ttfStarted_ = false;
  std::vector<FontFace> faces_;
  std::optional<std::size_t> latinFace_;
  std::string error_;
  mutable std::map<std::pair<std::size_t, int>, OpenedFont> opened_;
  mutable std::map<std::string, MappedFile> mapped_;
};

}  // namespace engine
