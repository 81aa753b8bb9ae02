// Preloaded into a program (LD_PRELOAD) to count the frames it presents: every SDL_RenderPresent
// is counted and passed on, and the count is written to stderr at exit as "presents N".
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

namespace {

unsigned long presents = 0;

struct Report {
  ~Report() { std::fprintf(stderr, "presents %lu\n", presents); }
} report;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  ++presents;
  next(renderer);
}
