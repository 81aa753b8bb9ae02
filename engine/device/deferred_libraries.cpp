/*
 * Defines functions of SDL_mixer, SDL_image, SDL_ttf and fontconfig under their real names and
 * passes each call on to the library, which is opened when a function is first needed. Each
 * ENGINE_FORWARD line makes one such function and, during static initialisation, adds its name to
 * a list. CheckDeferredLibraries goes through that list to find what is missing before it is
 * called, and so opens the libraries itself. Failures are reported through SDL's error text, which
 * is also what Mix_GetError reads.
 */
#include "engine/device/deferred_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// A shared library that is opened at most once and not closed again, so function pointers taken
// from it stay valid for the life of the process.
class Library {
 public:
  constexpr explicit Library(const char* file) : file_(file) {}

  // The named function, opening the library first; nullptr, with SDL's error set, when either
  // cannot be had.
  void* Find(const char* name) {
    // Threads that arrive together wait for a single attempt. A failed attempt is not repeated,
    // and its message is kept because dlerror gives it out once.
    std::call_once(opened_, [this] {
      // RTLD_NOW makes unresolved functions fail here rather than in the middle of a later call.
      // RTLD_LOCAL keeps the library's names from serving libraries loaded afterwards.
      handle_ = dlopen(file_, RTLD_NOW | RTLD_LOCAL);
      if (!handle_) error_ = dlerror();
    });
    if (!handle_) {
      // Set on each failing call, not just the first, because other SDL calls may have replaced
      // the error text in between. The forwards call Find again on failure for the same reason.
      SDL_SetError("cannot load %s: %s", file_, error_.c_str());
      return nullptr;
    }
    // Searching by handle looks in the library and what it depends on, so it finds the real
    // function and not the forward of the same name below, which would call itself.
    void* symbol = dlsym(handle_, name);
    if (!symbol) SDL_SetError("%s has no %s", file_, name);
    return symbol;
  }

  const char* File() const { return file_; }
  // False before the first lookup and also after a failed open.
  bool IsOpen() const { return handle_ != nullptr; }

 private:
  const char* file_;
  std::once_flag opened_;
  void* handle_ = nullptr;
  std::string error_;
};

// By the names the libraries are installed under (their SONAME).
Library mixer("libSDL2_mixer-2.0.so.0");
Library image("libSDL2_image-2.0.so.0");
Library ttf("libSDL2_ttf-2.0.so.0");
Library fontconfig("libfontconfig.so.1");

// One entry for each ENGINE_FORWARD line; the library pointer refers to one of the four objects
// above, which last as long as the program.
struct Forwarded {
  Library* library;
  const char* name;
};
std::vector<Forwarded>& ForwardedFunctions() {
  // Made on first use, so the list exists by the time the first forward adds itself.
  static std::vector<Forwarded> functions;
  return functions;
}
// The result is there just to initialise a variable: that is how an ENGINE_FORWARD line, which
// stands outside any function, gets this call to run.
bool Remember(Library& library, const char* name) {
  ForwardedFunctions().push_back({&library, name});
  return true;
}

}  // namespace

// An empty answer means that each listed function was found. Checking leaves the libraries it
// could open loaded, so OpenedDeferredLibraries names them afterwards.
std::vector<std::string> CheckDeferredLibraries() {
  std::vector<std::string> problems;
  for (const Forwarded& f : ForwardedFunctions()) {
    if (f.library->Find(f.name)) continue;
    std::string problem = SDL_GetError();
    // A library that cannot be opened gives the same text for each of its functions, so a missing
    // mixer is reported once rather than twelve times. Functions missing from an opened library
    // have different texts and are listed singly.
    if (std::find(problems.begin(), problems.end(), problem) == problems.end())
      problems.push_back(problem);
  }
  return problems;
}

std::vector<std::string> OpenedDeferredLibraries() {
  std::vector<std::string> opened;
  // Asks without opening anything, so it shows what the run has needed so far, in this fixed order
  // rather than the order of opening.
  for (const Library* library : {&mixer, &image, &ttf, &fontconfig})
    if (library->IsOpen()) opened.push_back(library->File());
  return opened;
}

}  // namespace engine

// Each forward looks its function up once. `failed` is what the call returns when the library or
// the function is missing.
#define ENGINE_FORWARD(library, result, name, parameters, arguments, failed)                      \
  namespace {                                                                                     \
  [[maybe_unused]] const bool name##_listed = engine::Remember(engine::library, #name);           \
  }                                                                                               \
  extern "C" result name parameters {                                                             \
    static auto* const function = reinterpret_cast<decltype(&name)>(engine::library.Find(#name)); \
    if (!function) {                                                                              \
      engine::library.Find(#name); /* says why again */                                           \
      return failed;                                                                              \
    }                                                                                             \
    return function arguments;                                                                    \
  }

// clang-format off
ENGINE_FORWARD(mixer, int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize), (frequency, format, channels, chunksize), -1)
ENGINE_FORWARD(mixer, void, Mix_CloseAudio, (void), (), )
ENGINE_FORWARD(mixer, int, Mix_AllocateChannels, (int count), (count), 0)
ENGINE_FORWARD(mixer, int, Mix_MasterVolume, (int volume), (volume), 0)
ENGINE_FORWARD(mixer, int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
ENGINE_FORWARD(mixer, Mix_Chunk*, Mix_LoadWAV, (const char* file), (file), nullptr)
ENGINE_FORWARD(mixer, void, Mix_FreeChunk, (Mix_Chunk* chunk), (chunk), )
ENGINE_FORWARD(mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
ENGINE_FORWARD(mixer, int, Mix_Playing, (int channel), (channel), 0)
ENGINE_FORWARD(mixer, int, Mix_HaltChannel, (int channel), (channel), 0)
ENGINE_FORWARD(mixer, void, Mix_Pause, (int channel), (channel), )
ENGINE_FORWARD(mixer, void, Mix_Resume, (int channel), (channel), )

ENGINE_FORWARD(image, SDL_Surface*, IMG_Load, (const char* file), (file), nullptr)
ENGINE_FORWARD(image, int, IMG_SavePNG, (SDL_Surface* surface, const char* file), (surface, file), -1)

ENGINE_FORWARD(ttf, int, TTF_Init, (void), (), -1)
ENGINE_FORWARD(ttf, void, TTF_Quit, (void), (), )
ENGINE_FORWARD(ttf, TTF_Font*, TTF_OpenFontIndex, (const char* file, int size, long index), (file, size, index), nullptr)
ENGINE_FORWARD(ttf, void, TTF_CloseFont, (TTF_Font* font), (font), )
ENGINE_FORWARD(ttf, int, TTF_GlyphIsProvided32, (TTF_Font* font, Uint32 codePoint), (font, codePoint), 0)
ENGINE_FORWARD(ttf, int, TTF_SizeUTF8, (TTF_Font* font, const char* text, int* w, int* h), (font, text, w, h), -1)
ENGINE_FORWARD(ttf, int, TTF_FontAscent, (const TTF_Font* font), (font), 0)
ENGINE_FORWARD(ttf, int, TTF_FontHeight, (const TTF_Font* font), (font), 0)
ENGINE_FORWARD(ttf, int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)
ENGINE_FORWARD(ttf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font* font, const char* text, SDL_Color colour), (font, text, colour), nullptr)

ENGINE_FORWARD(fontconfig, FcBool, FcInit, (void), (), FcFalse)
ENGINE_FORWARD(fontconfig, void, FcFini, (void), (), )
ENGINE_FORWARD(fontconfig, FcPattern*, FcPatternCreate, (void), (), nullptr)
ENGINE_FORWARD(fontconfig, void, FcPatternDestroy, (FcPattern* pattern), (pattern), )
ENGINE_FORWARD(fontconfig, FcBool, FcPatternAddString, (FcPattern* pattern, const char* object, const FcChar8* s), (pattern, object, s), FcFalse)
ENGINE_FORWARD(fontconfig, FcBool, FcConfigSubstitute, (FcConfig* config, FcPattern* pattern, FcMatchKind kind), (config, pattern, kind), FcFalse)
ENGINE_FORWARD(fontconfig, void, FcDefaultSubstitute, (FcPattern* pattern), (pattern), )
ENGINE_FORWARD(fontconfig, FcPattern*, FcFontMatch, (FcConfig* config, FcPattern* pattern, FcResult* result), (config, pattern, result), nullptr)
ENGINE_FORWARD(fontconfig, FcResult, FcPatternGetString, (const FcPattern* pattern, const char* object, int n, FcChar8** s), (pattern, object, n, s), FcResultNoId)
ENGINE_FORWARD(fontconfig, FcResult, FcPatternGetInteger, (const FcPattern* pattern, const char* object, int n, int* i), (pattern, object, n, i), FcResultNoId)
// clang-format on
