#include "engine/web/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace engine::web {
namespace {

constexpr const char* kSaveFolder = "/save";

// What the save folder's files looked like when they were last handed to IndexedDB. SQLite
// writes the store and the files beside it: the store keeps its log (-wal), where a transaction
// lands long before it reaches the store itself, so a stamp of the store alone misses it.
constexpr std::array<const char*, 4> kStoreFiles = {"", "-journal", "-wal", "-shm"};

struct Stamp {
  std::array<int64_t, 2 * kStoreFiles.size()> values{};
  bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const std::filesystem::path& file) {
  Stamp stamp;
  std::array<std::string, kStoreFiles.size()> files;
  for (std::size_t i = 0; i < files.size(); ++i) files[i] = file.string() + kStoreFiles[i];
  for (std::size_t i = 0; i < files.size(); ++i) {
    struct stat info {};
    if (stat(files[i].c_str(), &info) != 0) continue;
    stamp.values[2 * i] =
        static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.values[2 * i + 1] = static_cast<int64_t>(info.st_size);
  }
  return stamp;
}

Stamp kept;

// The page's ?lang, copied into the module's memory (freed by the caller).
EM_JS(char*, mirumoa_page_language, (), {
  const lang = Module.mirumoaPage.lang || "";
  const size = lengthBytesUTF8(lang) + 1;
  const text = _malloc(size);
  stringToUTF8(lang, text, size);
  return text;
});

}  // namespace

extern "C" void mirumoa_runtime_needs();  // app/web/library.js

bool DriveMode() {
  mirumoa_runtime_needs();
  return EM_ASM_INT({ return Module.mirumoaPage.drive ? 1 : 0; }) != 0;
}

std::string PageLanguage() {
  char* text = mirumoa_page_language();
  std::string lang = text ? text : "";
  std::free(text);
  return lang;
}

std::filesystem::path SaveFile() {
  return std::filesystem::path(kSaveFolder) / "save.db";
}

void KeepSave() {
  if (DriveMode()) return;
  const Stamp now = StampOf(SaveFile());
  if (now == kept) return;
  kept = now;
  EM_ASM({ Module.mirumoaPage.keepSave(); });
}

bool SaveInFlight() {
  return EM_ASM_INT({ return Module.mirumoaPage.saving ? 1 : 0; }) != 0;
}

PageSize CanvasSize() {
  double width = 0, height = 0;
  emscripten_get_element_css_size("#canvas", &width, &height);
  return {std::max(1, static_cast<int>(width)), std::max(1, static_cast<int>(height))};
}

void FirstFrameShown() {
  EM_ASM({
    Module.mirumoaPage.firstFrameAt = performance.now();
    window.dispatchEvent(new Event('mirumoa-first-frame'));
  });
}

void DriverReady() {
  EM_ASM({ Module.mirumoaPage.driverReady(); });
}

void ShowProblem(const std::string& message) {
  EM_ASM({ Module.mirumoaPage.showProblem(UTF8ToString($0)); }, message.c_str());
}

}  // namespace engine::web
