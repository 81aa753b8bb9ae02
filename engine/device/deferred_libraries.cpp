/*
 * Defines the SDL_mixer, SDL_image, SDL_ttf and fontconfig functions the program calls as forwards
 * that open the real library on first use, so a missing library costs a feature and not the start
 * of the process. A call goes from its forward to Library::Find, which opens the library once and
 * looks the symbol up; the forward keeps the pointer for later calls. On failure the forward
 * returns its fixed failure value, with the reason in SDL's error. Forwards also enlist themselves
 * during static initialisation, which gives CheckDeferredLibraries its list. A listener hears only
 * failures that happen after it is set.
 */
#include "engine/device/deferred_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <link.h>

#include <algorithm>
#include <mutex>

#include "engine/device/log.h"

namespace engine {
namespace {

// Held while the listener is replaced and while it is called, so a listener is not destroyed in
// the middle of its own call.
std::mutex listenerMutex;
// A static inside a function is built on first use, so it is ready even for a library opened
// during static initialisation. Callers hold listenerMutex.
MissingLibraryListener& Listener() {
  static MissingLibraryListener listener;
  return listener;
}

std::string_view RoleLoss(LibraryRole role) {
  switch (role) {
    case LibraryRole::kSound:
      return "no sound";
    case LibraryRole::kText:
      return "no text";
    case LibraryRole::kPictures:
      return "no PNG pictures";
  }
  return "";
}

// One shared library, opened at most once and never closed by this class, so function pointers
// taken from it stay good while the handle is held. The outcome of the one attempt, handle or
// error text, is kept for all later callers.
class Library {
 public:
  constexpr explicit Library(DeferredLibrary about) : about_(about) {}

  // The named function, opening the library first; nullptr, with SDL's error set, when either
  // cannot be had.
  void* Find(const char* name) {
    if (!Open()) {
      // The stored text lets every later call report the same reason, although dlopen is not tried
      // again and SDL's error may have been overwritten since.
      SDL_SetError("cannot load %s: %s", File(), error_.c_str());
      return nullptr;
    }
    // Searching through the handle finds the library's own function, not the forward of the same
    // name defined below.
    void* symbol = dlsym(handle_, name);
    if (!symbol) SDL_SetError("%s has no %s", File(), name);
    return symbol;
  }

  // True when the library is open. The first failure is logged and heard by the listener once.
  bool Open() {
    // Threads that arrive during the first attempt wait for its result. A failure is final for
    // this object: installing the package helps only after a restart.
    std::call_once(opened_, [this] {
      // RTLD_NOW makes a library with unresolved symbols fail here, where it can be reported, and
      // not in the middle of a later call. RTLD_LOCAL keeps its symbols, which share the forwards'
      // names, out of the global lookup.
      handle_ = dlopen(File(), RTLD_NOW | RTLD_LOCAL);
      if (handle_) return;
      // Copied at once, because a later dl call may replace the text that dlerror returns.
      error_ = dlerror();
      LogError(std::string("cannot open ") + File() + " (" + std::string(RoleLoss(about_.role)) +
               "): " + error_ + "; it is installed by the package " + std::string(about_.package));
      // The listener runs with this lock held and inside call_once, so it must neither call
      // SetMissingLibraryListener nor use a function of the library that has just failed.
      std::lock_guard<std::mutex> lock(listenerMutex);
      if (Listener()) Listener()(about_, error_);
    });
    return handle_ != nullptr;
  }

  // The name goes to dlopen as a C string, so the view in DeferredLibrary must end in a null
  // character, as a view of a whole literal does.
  const char* File() const { return about_.file.data(); }
  const DeferredLibrary& About() const { return about_; }
  bool IsOpen() const { return handle_ != nullptr; }
  void* Handle() const { return handle_; }

 private:
  DeferredLibrary about_;
  std::once_flag opened_;
  void* handle_ = nullptr;
  std::string error_;
};

// By the names the libraries are installed under (their SONAME), with Debian's packages of them.
Library mixer({"libSDL2_mixer-2.0.so.0", "libsdl2-mixer-2.0-0", LibraryRole::kSound});
Library image({"libSDL2_image-2.0.so.0", "libsdl2-image-2.0-0", LibraryRole::kPictures});
Library ttf({"libSDL2_ttf-2.0.so.0", "libsdl2-ttf-2.0-0", LibraryRole::kText});
Library fontconfig({"libfontconfig.so.1", "libfontconfig1", LibraryRole::kText});

// The list that the functions below walk, and the order of their results. A new Library left out
// of it would still serve its forwards but would not appear in those results.
constexpr Library* kLibraries[] = {&mixer, &image, &ttf, &fontconfig};

struct Forwarded {
  Library* library;
  const char* name;
};
// Filled by the forwards' initialisers before main's work begins; being built on first use, the
// vector exists by the time the first of them adds to it.
std::vector<Forwarded>& ForwardedFunctions() {
  static std::vector<Forwarded> functions;
  return functions;
}
// Returns a value only so that a namespace-scope constant can be initialised with it, which is how
// each forward gets listed without being called.
bool Remember(Library& library, const char* name) {
  ForwardedFunctions().push_back({&library, name});
  return true;
}

}  // namespace

const std::vector<DeferredLibrary>& DeferredLibraries() {
  static const std::vector<DeferredLibrary> all = [] {
    std::vector<DeferredLibrary> about;
    for (const Library* library : kLibraries) about.push_back(library->About());
    return about;
  }();
  return all;
}

void SetMissingLibraryListener(MissingLibraryListener listener) {
  std::lock_guard<std::mutex> lock(listenerMutex);
  Listener() = std::move(listener);
}

// Opens the libraries of one role ahead of their first use and names those that fail, for example
// "libSDL2_ttf-2.0.so.0 (package libsdl2-ttf-2.0-0)". Text has two libraries, so it can give two
// entries.
std::vector<std::string> OpenDeferredLibraries(LibraryRole role) {
  std::vector<std::string> missing;
  for (Library* library : kLibraries) {
    // The role is tested first so that libraries of other roles are not opened as a side effect.
    if (library->About().role != role || library->Open()) continue;
    missing.push_back(std::string(library->File()) + " (package " +
                      std::string(library->About().package) + ")");
  }
  return missing;
}

// Builds the text for the player, Japanese first and then English after a blank line, each with
// the package to install. The role decides whether it says that the game cannot start or that it
// goes on with something lacking.
std::string MissingLibraryMessage(const DeferredLibrary& library) {
  const std::string file(library.file), package(library.package);
  std::string japanese, english;
  switch (library.role) {
    case LibraryRole::kText:
      japanese = "文字を表示するためのライブラリ " + file + " が見つからないため、起動できません。";
      english = "The library that draws text, " + file + ", is missing, so the game cannot start.";
      break;
    case LibraryRole::kSound:
      japanese = "音を鳴らすためのライブラリ " + file + " が見つからないため、音なしで遊びます。";
      english = "The library that plays sound, " + file + ", is missing: the game plays silent.";
      break;
    case LibraryRole::kPictures:
      japanese = "画像を読むためのライブラリ " + file + " が見つからないため、一部の絵が出ません。";
      english = "The library that reads pictures, " + file + ", is missing: some are not shown.";
      break;
  }
  return japanese + "\nパッケージ " + package + " をインストールしてください。\n\n" + english +
         "\nPlease install the package " + package + ".";
}

// Looks up every listed function, which opens all the libraries that have forwards, and returns
// what went wrong; an empty result means that each function was found.
std::vector<std::string> CheckDeferredLibraries() {
  std::vector<std::string> problems;
  for (const Forwarded& f : ForwardedFunctions()) {
    if (f.library->Find(f.name)) continue;
    std::string problem = SDL_GetError();
    // All functions of a library that cannot be opened give the same message, so it is kept once;
    // a function lacking from an open library names itself and gets its own entry.
    if (std::find(problems.begin(), problems.end(), problem) == problems.end())
      problems.push_back(problem);
  }
  return problems;
}

// Only reports: unlike the checks above it opens nothing, so it shows which libraries have been
// needed so far.
std::vector<std::string> OpenedDeferredLibraries() {
  std::vector<std::string> opened;
  for (const Library* library : kLibraries)
    if (library->IsOpen()) opened.push_back(library->File());
  return opened;
}

namespace testing {

// The path the dynamic linker loaded the library from, opening it first if need be. Empty when the
// name is not one of the four or the library cannot be had.
std::string LoadedPath(std::string_view file) {
  for (Library* library : kLibraries) {
    if (library->File() != file || !library->Open()) continue;
    link_map* map = nullptr;
    if (dlinfo(library->Handle(), RTLD_DI_LINKMAP, &map) == 0 && map) return map->l_name;
  }
  return {};
}

// Uses a fresh Library with its own once flag, so each failing call is logged and reaches the
// listener again. The handle is closed here because Library does not close it itself; the shared
// libraries above keep their own handles.
bool OpenLikeDeferred(const DeferredLibrary& about) {
  Library library(about);
  const bool opened = library.Open();
  if (opened) dlclose(library.Handle());
  return opened;
}

}  // namespace testing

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
ENGINE_FORWARD(mixer, Mix_Music*, Mix_LoadMUS, (const char* file), (file), nullptr)
ENGINE_FORWARD(mixer, void, Mix_FreeMusic, (Mix_Music* music), (music), )
ENGINE_FORWARD(mixer, int, Mix_PlayMusic, (Mix_Music* music, int loops), (music, loops), -1)
ENGINE_FORWARD(mixer, int, Mix_HaltMusic, (void), (), 0)
ENGINE_FORWARD(mixer, int, Mix_PlayingMusic, (void), (), 0)
ENGINE_FORWARD(mixer, int, Mix_VolumeMusic, (int volume), (volume), 0)
ENGINE_FORWARD(mixer, void, Mix_PauseMusic, (void), (), )
ENGINE_FORWARD(mixer, int, Mix_PausedMusic, (void), (), 0)
ENGINE_FORWARD(mixer, void, Mix_ResumeMusic, (void), (), )

ENGINE_FORWARD(image, SDL_Surface*, IMG_Load, (const char* file), (file), nullptr)
ENGINE_FORWARD(image, SDL_Surface*, IMG_Load_RW, (SDL_RWops* source, int freeSource), (source, freeSource), nullptr)
ENGINE_FORWARD(image, int, IMG_SavePNG, (SDL_Surface* surface, const char* file), (surface, file), -1)

ENGINE_FORWARD(ttf, int, TTF_Init, (void), (), -1)
ENGINE_FORWARD(ttf, void, TTF_Quit, (void), (), )
ENGINE_FORWARD(ttf, TTF_Font*, TTF_OpenFontIndex, (const char* file, int size, long index), (file, size, index), nullptr)
ENGINE_FORWARD(ttf, TTF_Font*, TTF_OpenFontIndexRW, (SDL_RWops * source, int freeSource, int size, long index), (source, freeSource, size, index), nullptr)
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
