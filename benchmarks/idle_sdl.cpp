// The yardstick for an idle screen's cost: the least an SDL program does to present 60 frames a
// second in a window as large as the game's, the way the game draws (accelerated where it can be,
// else in software). Runs for the seconds given, then quits.
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("idle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720,
                                        1280, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter(), frame = frequency / 60;
  Uint64 due = start;
  bool running = true;
  while (running && SDL_GetPerformanceCounter() - start < Uint64(seconds * frequency)) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 30, 20, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    due += frame;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (due > now) SDL_Delay(Uint32((due - now) * 1000 / frequency));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
