// The yardstick for the page's start: the least an SDL program of the same toolchain and
// libraries does to show one frame in a browser. It notes the time as the game's page does
// (Module.mirumoaPage.firstFrameAt), so benchmarks/web_bench.py reads both the same way.
#include <SDL.h>
#include <emscripten.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 720, 1280, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 30, 20, 60, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  EM_ASM({ Module.mirumoaPage = {firstFrameAt : performance.now()}; });
  return 0;
}
