#pragma once

#include <string>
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
// -1, false) with SDL_GetError() telling why, so the game runs on without sound or text.
//
// A function the engine starts to use must be added there, or the program does not link.

// Problems with the deferred libraries: one line for each library that cannot be opened and for
// each forwarded function it does not have. Empty when all is well. Opens every library.
std::vector<std::string> CheckDeferredLibraries();

// The libraries among them that have been opened so far, by file name.
std::vector<std::string> OpenedDeferredLibraries();

}  // namespace engine
