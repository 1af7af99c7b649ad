// The anchor of the idle benchmark: the least a program showing a window can do each frame. It
// opens a window of the size the game opens on the same display, then clears and presents with
// vsync until it is killed.
#include <SDL.h>

int main(int argc, char** argv) {
  const int width = argc > 2 ? SDL_atoi(argv[1]) : 684;
  const int height = argc > 2 ? SDL_atoi(argv[2]) : 1216;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("idle anchor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;
  for (bool open = true; open;) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) open = false;
    SDL_SetRenderDrawColor(renderer, 40, 40, 60, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
