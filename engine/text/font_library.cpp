/*
 * Picks, for each code point, which font face draws it, and opens those faces through SDL_ttf as
 * they are needed. The constructor settles the list of faces once; after that, a face's index in
 * the list identifies it everywhere. Splitting, measuring and coverage checks all go through
 * FaceFor, which probes glyphs in faces opened by Font, which in turn reads files mapped by Map.
 * Opened fonts and mapped files are cached in mutable maps that const methods fill, and both last
 * until the destructor.
 */
#include "engine/text/font_library.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/device/log.h"
#include "engine/text/font_finder.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Coverage does not depend on size; any size opened once serves to ask for glyphs.
constexpr int kProbePixelSize = 16;

bool IsDrawn(char32_t c) {
  return c >= 0x20 && c != 0x7F;
}

// Letters only: digits and punctuation keep the rounded face's even widths, so counters and
// Japanese sentences keep their rhythm.
bool IsLatinLetter(char32_t c) {
  // The second range holds accented letters such as é (0xE9); × (0xD7) and ÷ (0xF7) sit among them
  // but are signs, so they stay with the chain.
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

}  // namespace

FontLibrary& FontLibrary::Default() {
  static FontLibrary library(DefaultFamilies(), DefaultLatinFamily());
  return library;
}

std::string FontLibrary::DefaultLatinFamily() {
  return "Quicksand Medium";
}

std::vector<std::string> FontLibrary::DefaultFamilies() {
  return {"MotoyaLMaru", "Noto Sans CJK JP", "DejaVu Sans"};
}

FontLibrary::FontLibrary(const std::vector<std::string>& families, const std::string& latinFamily) {
  if (TTF_Init() != 0) {
    error_ = std::string("font rendering could not start: ") + TTF_GetError();
    LogError(error_);
    // Leaving here keeps faces_ empty, so Ok() is false and Font returns null for every index.
    return;
  }
  ttfStarted_ = true;
  std::vector<std::string> wanted = families;
  if (!latinFamily.empty()) wanted.push_back(latinFamily);
  FontSearch search = FindFontFaces(wanted);
  faces_ = std::move(search.found);
  // The Latin family was asked for last and results keep that order, so if found it is at the
  // back: three chain faces plus it give index 3. Alone, it is already face 0 and needs no special
  // case.
  if (!latinFamily.empty() && !faces_.empty() && faces_.back().family == latinFamily) {
    if (faces_.size() > 1) latinFace_ = faces_.size() - 1;
  }
  std::string missing;
  for (const std::string& family : search.missing)
    missing += (missing.empty() ? "" : ", ") + family;
  if (!missing.empty()) LogWarning("fonts not found: " + missing);
  if (faces_.empty()) {
    error_ = "no font found (looked for: " + missing + ")";
    LogError(error_);
  }
}

FontLibrary::~FontLibrary() {
  // Fonts opened from memory still read the mapped bytes, so they must close before the files are
  // unmapped, and before SDL_ttf shuts down.
  for (auto& [key, opened] : opened_) {
    if (opened.font) TTF_CloseFont(opened.font);
  }
  for (auto& [file, mapped] : mapped_)
    if (mapped.data) munmap(mapped.data, mapped.size);
  if (ttfStarted_) TTF_Quit();
}

// Read through a file, every glyph a Japanese text needs costs a seek and a read of the font:
// tens of thousands of calls into the system the first time a screen's texts are drawn. Mapped,
// the glyphs are read from memory, and only the pages touched come from the disk.
const FontLibrary::MappedFile* FontLibrary::Map(const std::string& file) const {
  if (auto it = mapped_.find(file); it != mapped_.end())
    return it->second.data ? &it->second : nullptr;
  // The empty entry is made before the attempt, so a failure is remembered and the file is not
  // tried again. Map nodes do not move, so the returned pointer stays valid as more files are
  // added.
  MappedFile& mapped = mapped_[file];
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat about {};
  if (fstat(fd, &about) == 0 && about.st_size > 0) {
    void* data = mmap(nullptr, size_t(about.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) mapped = {data, size_t(about.st_size)};
  }
  // The mapping outlives the descriptor.
  close(fd);
  return mapped.data ? &mapped : nullptr;
}

TTF_Font* FontLibrary::Font(std::size_t face, int pixelSize) const {
  if (face >= faces_.size() || pixelSize <= 0) return nullptr;
  OpenedFont& opened = opened_[{face, pixelSize}];
  // A failed open is also cached per face and size, which keeps the error from being logged on
  // every call.
  if (!opened.font && !opened.failed) {
    const FontFace& f = faces_[face];
    if (const MappedFile* mapped = Map(f.file))
      opened.font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(mapped->data, int(mapped->size)), 1,
                                        pixelSize, f.index);
    else  // the library says why the file cannot be read
      opened.font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
    if (!opened.font) {
      opened.failed = true;
      LogError("font " + f.file + " could not be opened: " + TTF_GetError());
    }
  }
  return opened.font;
}

std::optional<std::size_t> FontLibrary::FaceFor(char32_t codePoint) const {
  // A letter the Latin face lacks falls through to the ordinary chain search.
  if (latinFace_ && IsLatinLetter(codePoint)) {
    TTF_Font* font = Font(*latinFace_, kProbePixelSize);
    if (font && TTF_GlyphIsProvided32(font, codePoint)) return latinFace_;
  }
  for (std::size_t face = 0; face < faces_.size(); ++face) {
    TTF_Font* font = Font(face, kProbePixelSize);
    if (font && TTF_GlyphIsProvided32(font, codePoint)) return face;
  }
  return std::nullopt;
}

std::size_t FontLibrary::DrawingFace(char32_t codePoint) const {
  return FaceFor(codePoint).value_or(0);
}

bool FontLibrary::Covers(char32_t codePoint) const {
  return FaceFor(codePoint).has_value();
}

std::u32string FontLibrary::MissingGlyphs(std::string_view utf8) const {
  const DecodedText decoded = DecodeUtf8(utf8);
  std::u32string missing;
  // Added first, whatever the faces cover; the duplicate check below then skips any U+FFFD in the
  // decoded text.
  if (decoded.hadInvalidBytes) missing.push_back(U'\uFFFD');
  for (char32_t c : decoded.codePoints) {
    if (!IsDrawn(c) || missing.find(c) != std::u32string::npos) continue;
    if (!Covers(c)) missing.push_back(c);
  }
  return missing;
}

std::vector<FontRun> FontLibrary::SplitRuns(std::u32string_view text) const {
  std::vector<FontRun> runs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t face = DrawingFace(text[i]);
    // With "Ab5", letters on face 3 and the digit on face 0, the runs are [0, 2) and [2, 3).
    if (runs.empty() || runs.back().face != face) {
      runs.push_back({face, i, i + 1});
    } else {
      runs.back().end = i + 1;
    }
  }
  return runs;
}

int FontLibrary::MeasureWidth(std::u32string_view text, int pixelSize) const {
  int total = 0;
  for (const FontRun& run : SplitRuns(text)) {
    TTF_Font* font = Font(run.face, pixelSize);
    const std::string utf8 = EncodeUtf8(text.substr(run.begin, run.end - run.begin));
    int width = 0;
    // A run whose font cannot be opened or measured adds no width.
    if (font && TTF_SizeUTF8(font, utf8.c_str(), &width, nullptr) == 0) total += width;
  }
  return total;
}

FontMetrics FontLibrary::Metrics(int pixelSize) const {
  // Skips faces that fail to open; if none opens, all metrics are 0.
  for (std::size_t face = 0; face < faces_.size(); ++face) {
    if (TTF_Font* font = Font(face, pixelSize)) {
      return {TTF_FontAscent(font), TTF_FontHeight(font), TTF_FontLineSkip(font)};
    }
  }
  return {};
}

}  // namespace engine
