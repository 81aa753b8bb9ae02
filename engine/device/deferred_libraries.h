#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Sound mixing (SDL_mixer), fonts (SDL_ttf, fontconfig) and PNG files (SDL_image) are not linked
// to the program: each is opened the first time one of its functions is called. Together with
// the libraries they pull in they are about forty shared objects, whose loading and relocation
// cost a cold start more than the SDL it needs for its first frame.
//
// deferred_libraries.cpp defines each function the engine calls with the library's own name and
// signature (the library's header is the declaration, so a wrong signature does not compile);
// the first call opens the library and forwards. Call sites stay the library's plain calls. A
// library that cannot be opened makes its functions fail the way they fail on their own (null,
// -1, false) with SDL_GetError() telling why; it is logged once, naming the package to install,
// and the listener set below hears of it (a window tells the player).
//
// A function the engine starts to use must be added there, or the program does not link. A
// library added to the list must be added to the package's Depends too: the program's own
// dependencies are read from its links, which these libraries are not among (a test compares).

// What the game needs a library for: without text the game cannot be played, without sound or
// the PNG reader it can.
enum class LibraryRole { kSound, kText, kPictures };

struct DeferredLibrary {
  std::string_view file;     // the name it is installed under (its SONAME)
  std::string_view package;  // the Debian package that installs it
  LibraryRole role;
};

// Every library opened on first use.
const std::vector<DeferredLibrary>& DeferredLibraries();

// Told once for each library that cannot be opened, at the first call that needed it, with the
// loader's reason. One listener; setting another replaces it, an empty one removes it.
using MissingLibraryListener = std::function<void(const DeferredLibrary&, const std::string&)>;
void SetMissingLibraryListener(MissingLibraryListener listener);

// Opens the libraries of `role` now; one line for each that cannot be opened (the listener has
// been told). For a start that should not go on without them.
std::vector<std::string> OpenDeferredLibraries(LibraryRole role);

// What the player is told about a missing library, in Japanese and English, naming the package.
std::string MissingLibraryMessage(const DeferredLibrary& library);

// Problems with the deferred libraries: one line for each library that cannot be opened and for
// each forwarded function it does not have. Empty when all is well. Opens every library.
std::vector<std::string> CheckDeferredLibraries();

// The libraries among them that have been opened so far, by file name.
std::vector<std::string> OpenedDeferredLibraries();

namespace testing {
// The path of a deferred library as the loader opened it (opening it first); empty when it
// cannot be opened.
std::string LoadedPath(std::string_view file);
// Opens a library as a deferred one would be, with its failure reported the same way; true when
// it opened.
bool OpenLikeDeferred(const DeferredLibrary& library);
}  // namespace testing

}  // namespace engine
