// Preloaded into a program (LD_PRELOAD) to count the frames it presents: every SDL_RenderPresent,
// and every update of a window's surface (a program drawing in software shows its frames so), is
// counted and passed on, and the count is written to stderr at exit as "presents N", and on
// SIGUSR1 as "presents-now N".
//
// It also tells when the first frames were shown, on CLOCK_MONOTONIC (the clock a harness that
// started the program reads), as soon as they are: "first-present NS" for the first present, and
// "first-lit-present NS INDEX" for the first whose picture is lit nearly everywhere (a black or
// half-drawn frame is not the screen a player waits for). The frames before a lit one are read
// back to be judged after the time is taken, which delays the frames that follow them only.
//
// With COUNT_PRESENTS_TIMES set, every present is told as "present NS" as well, for a harness
// that looks for frames lost while a screen opens.
#include <SDL.h>
#include <dlfcn.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

unsigned long presents = 0;
bool lit = false;

volatile sig_atomic_t counted = 0;

// Only what a signal handler may call: the count by hand, and write().
void SayCount(int) {
  char line[48] = "presents-now ";
  char digits[24];
  int n = 0;
  unsigned long value = counted;
  do digits[n++] = char('0' + value % 10);
  while ((value /= 10) && n < 23);
  int at = 13;
  while (n) line[at++] = digits[--n];
  line[at++] = '\n';
  [[maybe_unused]] const ssize_t written = write(2, line, at);
}

struct Report {
  Report() { std::signal(SIGUSR1, SayCount); }
  ~Report() { std::fprintf(stderr, "presents %lu\n", presents); }
} report;

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// At least 95 % of a sample of the frame's pixels brighter than near-black.
bool IsLit(const std::vector<Uint32>& pixels) {
  std::size_t sampled = 0, bright = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 97, ++sampled) {
    const Uint32 p = pixels[i];
    const Uint32 r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    if (r > 24 || g > 24 || b > 24) ++bright;
  }
  return sampled > 0 && bright * 100 >= sampled * 95;
}

std::vector<Uint32> Pixels(SDL_Renderer* renderer) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
    return {};
  std::vector<Uint32> pixels(std::size_t(width) * height);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) !=
      0)
    return {};
  return pixels;
}

std::vector<Uint32> Pixels(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || surface->w <= 0 || surface->h <= 0) return {};
  std::vector<Uint32> pixels(std::size_t(surface->w) * surface->h);
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                        surface->w * 4) != 0)
    return {};
  return pixels;
}

template <typename Shown>
void Count(Shown shown) {
  counted = ++presents;
  static const bool times = std::getenv("COUNT_PRESENTS_TIMES") != nullptr;
  if (times) {
    std::fprintf(stderr, "present %lld\n", Now());
    std::fflush(stderr);
  }
  if (lit) return;
  const long long at = Now();
  if (presents == 1) std::fprintf(stderr, "first-present %lld\n", at);
  if (IsLit(Pixels(shown))) {
    lit = true;
    std::fprintf(stderr, "first-lit-present %lld %lu\n", at, presents);
  }
  std::fflush(stderr);
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  Count(renderer);
  next(renderer);
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  Count(window);
  return next(window);
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto next =
      Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  Count(window);
  return next(window, rects, count);
}
